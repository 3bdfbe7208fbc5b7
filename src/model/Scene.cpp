// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Scene.h"

#include <algorithm>
#include <array>

#include "core/Translatable.h"

namespace orbisk {

namespace {
// Turns the text form of a scene into a Scene and back. ReadScene judges the bytes as a whole
// first (size, encoding, control characters), then the first and last lines, and only then the
// entries one by one, so later steps can lean on earlier ones. A failed check leaves at once
// through Fault, and a half-filled Scene never gets out. WriteScene puts out the same entries in a
// fixed order. The names of the five required entries stand in both functions and must be changed
// together, while mode and switch words are shared.
constexpr std::string_view Header = "Orbisk-Szene=";
constexpr std::string_view End = "Ende";
constexpr std::string_view ViewPrefix = "Ansicht.";
constexpr std::size_t MaxViewName = 64;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The position is the value of Scene::GraphMode, so reordering would change the meaning of stored
// numbers: "sofort" is 1.
constexpr std::array<std::string_view, 3> GraphModes{"schrittweise", "sofort", "keiner"};

// The problem keeps the bare pointer, so text must outlive the reading, as a string literal does.
SceneReading Fault(const char* text, std::vector<std::string> arguments = {})
{
    return {std::nullopt, {text, std::move(arguments)}};
}

// Valid UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up would be negative and pass as ASCII below
        // without this cast.
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            code = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            code = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            code = byte & 0x07;
        } else {
            // Refused as first bytes: continuation bytes 0x80 to 0xBF, 0xC0 and 0xC1, which could
            // only begin overlong forms, and 0xF5 upwards, which would lie beyond U+10FFFF.
            return false;
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, which is 2 to 4 here. E0 80 80 gives code 0, below the 0x800 that
        // three bytes need, and is refused as overlong.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// Tab, a lone carriage return, NUL and the like; a line may end in "\r\n".
bool HasControls(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsControl(text[i]) && text[i] != '\n' && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            return true;
    return false;
}

// The views point into text and are valid only as long as its bytes are. A final line feed opens
// no further line: "a\n" gives one line, "a\n\nb" three.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A line of spaces is not empty and so is not passed over.
bool Skipped(std::string_view line) { return line.empty() || line.starts_with('#'); }

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsViewName(std::string_view name)
{
    return !name.empty() && name.size() <= MaxViewName && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::optional<bool> OnOff(std::string_view value)
{
    if (value == "an")
        return true;
    if (value == "aus")
        return false;
    return std::nullopt;
}

std::string_view OnOffText(bool on) { return on ? "an" : "aus"; }

// What of the file a message quotes: the first 40 bytes, never half a
// character, with "…" where it is cut.
std::string Quoted(std::string_view text)
{
    std::size_t length = std::min<std::size_t>(text.size(), 40);
    // text[length] is the first byte left out. If it continues a character, the cut moves back to
    // that character's start: with a two-byte character at offsets 39 and 40, 39 bytes are kept.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return std::string(text.substr(0, length)) + (length < text.size() ? "…" : "");
}
} // namespace

// Line feeds are refused too, since one inside a value would split its entry in two.
bool FitsScene(std::string_view text)
{
    return text.size() <= MaxSceneText && IsUtf8(text) && std::ranges::none_of(text, IsControl);
}

SceneReading ReadScene(std::string_view bytes)
{
    if (bytes.size() > MaxSceneBytes)
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist größer als 64 KiB"));
    // The mark must go before the header is compared, but it has already counted towards the size
    // limit.
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    if (!IsUtf8(bytes))
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist kein UTF-8-Text"));
    if (HasControls(bytes))
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist beschädigt (sie enthält Steuerzeichen)"));

    const std::vector<std::string_view> lines = Lines(bytes);
    if (lines.empty() || !lines.front().starts_with(Header))
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist keine Orbisk-Szene"));
    // Compared as text, so "01" or "1 " is another version. WriteScene takes its number from
    // SceneVersion, which has to agree with this literal.
    const std::string_view version = lines.front().substr(Header.size());
    if (version != "1")
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Szene hat die Version „%1“, gelesen wird Version 1"),
                     {Quoted(version)});
    // Judged before the entries, so a cut file is reported as incomplete and not by the half line
    // it stops in.
    const auto last = std::find_if_not(lines.rbegin(), lines.rend(), Skipped);
    if (last == lines.rend() || *last != End)
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)"));

    Scene scene;
    // These values index both Names and seen, so Names must keep this order; Entries is their
    // count.
    enum Entry { Count, Length, Angle, Graph, Resultant, Entries };
    constexpr std::array<std::string_view, Entries> Names{"Anzahl", "Länge", "Winkel", "Graph", "Resultierende"};
    std::array<bool, Entries> seen{};
    bool ended = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string number = std::to_string(i + 1);
        if (Skipped(line))
            continue;
        // The earlier check proves only that the last line is "Ende"; an earlier "Ende" followed
        // by an entry or by a second "Ende" is caught here.
        if (ended)
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: nach „Ende“ steht noch etwas"), {number});
        if (line == End) {
            ended = true;
            continue;
        }
        // The first "=" divides the line, so a value may hold more of them: "Anzahl=a=b" has the
        // value "a=b". Nothing is trimmed, and a blank before the "=" belongs to the name.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: „%2“ hat nicht die Form Name=Wert"),
                         {number, Quoted(line)});
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        const std::string shownName = Quoted(name);
        const auto badValue = [&] {
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: „%2“ ist kein gültiger Wert für %3"),
                         {number, Quoted(value), shownName});
        };

        // Switch names are checked for form only, not against a list of known ones, and none is
        // required.
        if (name.starts_with(ViewPrefix)) {
            const std::string_view item = name.substr(ViewPrefix.size());
            if (!IsViewName(item))
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: unbekannte Angabe „%2“"), {number, shownName});
            if (std::ranges::any_of(scene.ViewItems, [&](const auto& entry) { return entry.first == item; }))
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: „%2“ steht zum zweiten Mal da"), {number, shownName});
            const std::optional<bool> on = OnOff(value);
            if (!on)
                return badValue();
            scene.ViewItems.emplace_back(std::string(item), *on);
            continue;
        }
        const auto entry = std::ranges::find(Names, name);
        if (entry == Names.end())
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: unbekannte Angabe „%2“"), {number, shownName});
        const auto index = static_cast<std::size_t>(entry - Names.begin());
        if (seen[index])
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: „%2“ steht zum zweiten Mal da"), {number, shownName});
        seen[index] = true;
        switch (index) {
        case Count:
        case Length:
            // The limit counts bytes. Whether the text is a number is not asked here, and it may
            // be empty.
            if (value.size() > MaxSceneText)
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: der Text für %2 ist länger als 200 Zeichen"),
                             {number, shownName});
            (index == Count ? scene.CountText : scene.LengthText) = std::string(value);
            break;
        case Angle:
            // Digits and length are tested first, so std::stoi can neither throw nor overflow.
            // "007" reads as 7, "360" passes, "361" and "0360" do not.
            if (!IsDigits(value) || value.size() > 3 || std::stoi(std::string(value)) > 360)
                return badValue();
            scene.Angle = std::stoi(std::string(value));
            break;
        case Graph: {
            const auto mode = std::ranges::find(GraphModes, value);
            if (mode == GraphModes.end())
                return badValue();
            scene.GraphMode = static_cast<int>(mode - GraphModes.begin());
            break;
        }
        case Resultant: {
            const std::optional<bool> on = OnOff(value);
            if (!on)
                return badValue();
            scene.Resultant = *on;
            break;
        }
        }
    }
    for (std::size_t index = 0; index < Entries; ++index)
        if (!seen[index])
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Angabe „%1“ fehlt"), {std::string(Names[index])});
    return {std::move(scene), {}};
}

// Nothing is checked here: the texts must pass FitsScene, the angle must lie in 0 to 360, and
// switch names must be unique and satisfy IsViewName, or ReadScene will not give the scene back.
std::string WriteScene(const Scene& scene)
{
    std::string text = std::string(Header) + std::to_string(SceneVersion) + '\n';
    const auto line = [&text](std::string_view name, std::string_view value) {
        text.append(name).append("=").append(value).append("\n");
    };
    line("Anzahl", scene.CountText);
    line("Länge", scene.LengthText);
    line("Winkel", std::to_string(scene.Angle));
    // at() throws std::out_of_range for a mode outside 0 to 2; a negative one becomes a huge
    // index.
    line("Graph", GraphModes.at(static_cast<std::size_t>(scene.GraphMode)));
    line("Resultierende", OnOffText(scene.Resultant));
    for (const auto& [name, on] : scene.ViewItems)
        line(std::string(ViewPrefix) + name, OnOffText(on));
    text.append(End).append("\n");
    return text;
}

} // namespace orbisk

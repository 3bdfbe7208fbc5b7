// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "core/Translatable.h"
#include "model/PhasorChain.h"

namespace orbisk {

namespace {
// Reads and writes a scene as UTF-8 text with one Name=Wert entry per line, and converts plotted
// curves to and from the form a scene keeps. ReadScene checks from coarse to fine: size, encoding,
// control characters, first line, last line, then line by line, and the first fault ends the
// reading with a message and its arguments. The helpers work on views into the caller's bytes, and
// values are copied only when they enter the Scene or a message. WriteScene produces the same
// entries, and RebuiltCurves computes again the magnitudes that a scene leaves out.
constexpr std::string_view Header = "Orbisk-Szene=";
constexpr std::string_view End = "Ende";
constexpr std::string_view ViewPrefix = "Ansicht.";
constexpr std::string_view CurveName = "Kurve";
constexpr int MaxAngle = 360;
constexpr std::size_t MaxViewName = 64;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The position of a word here is the number kept in Scene::GraphMode, for reading and writing
// alike, so reordering the words would change what existing numbers mean.
constexpr std::array<std::string_view, 3> GraphModes{"schrittweise", "sofort", "keiner"};

// An empty scene marks the failure; the arguments stand in the order of the placeholders %1, %2
// and %3 of the text.
SceneReading Fault(const char* text, std::vector<std::string> arguments = {})
{
    return {std::nullopt, {text, std::move(arguments)}};
}

// Valid UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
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
            return false;
        }
        // i is below the size here, so the subtraction cannot wrap; a character cut off at the end
        // of the text is refused before its missing bytes are read.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the sequence length, the least code that needs so many bytes. E0 80 80
        // decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to 0xD800 and is
        // refused as a surrogate.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Where char is signed, the bytes of "ä" are negative and would pass for control characters
// without the cast.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// Tab, a lone carriage return, NUL and the like; a line may end in "\r\n".
bool HasControls(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsControl(text[i]) && text[i] != '\n' && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            return true;
    return false;
}

// Gives one part more than there are separators, empty ones included: "a,,b" becomes "a", "" and
// "b", and an empty text one empty part. The result is therefore never empty, which the calls of
// front and back rely on. The parts point into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

// The file's lines, each without a "\r" before its end; a last line's end
// opens no empty line after it.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines = Split(text, '\n');
    // Removes one empty part at most, so blank lines before the end still count in the line
    // numbers. An empty file ends up with no lines at all.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string_view& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

bool Skipped(std::string_view line) { return line.empty() || line.starts_with('#'); }

bool IsDigits(std::string_view text)
{
    // all_of is true for an empty text, hence the separate test.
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
    // Steps back while the cut would fall on a continuation byte: with a two-byte character at
    // bytes 39 and 40 the length goes from 40 to 39 and the character is left out whole.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return std::string(text.substr(0, length)) + (length < text.size() ? "…" : "");
}
std::optional<int> WholeAngle(std::string_view text)
{
    // The limit of three digits also keeps std::stoi from throwing on a number too large for int.
    // Leading zeros pass, so "007" is 7.
    if (!IsDigits(text) || text.size() > 3)
        return std::nullopt;
    const int angle = std::stoi(std::string(text));
    return angle <= MaxAngle ? std::optional<int>(angle) : std::nullopt;
}

// "0,5,90-149": whole angles, each above the one before. Gives the element
// at fault where they are not.
std::variant<std::vector<int>, std::string_view> ReadAngles(std::string_view text)
{
    std::vector<int> angles;
    for (const std::string_view element : Split(text, ',')) {
        const std::vector<std::string_view> ends = Split(element, '-');
        const std::optional<int> from = WholeAngle(ends.front());
        // A single angle is treated as a range from itself to itself, so one loop below serves
        // both forms.
        const std::optional<int> to = ends.size() == 2 ? WholeAngle(ends.back()) : from;
        // Refuses "1-2-3", "7-3", "5-5" and an element that starts at or below the last angle
        // taken, such as the second "5" in "5,5". As the angles must rise and end at 360, the list
        // cannot grow beyond 361 entries. An empty text is one empty element and is at fault too.
        if (ends.size() > 2 || !from || !to || *to < *from || (ends.size() == 2 && *to == *from) ||
            (!angles.empty() && *from <= angles.back()))
            return element;
        for (int angle = *from; angle <= *to; ++angle)
            angles.push_back(angle);
    }
    return angles;
}

std::string AnglesText(const std::vector<int>& angles)
{
    std::string text;
    for (std::size_t i = 0; i < angles.size();) {
        std::size_t last = i;
        // Finds the end of the run of consecutive angles that starts at i. For 0, 5, 6, 90, 91, 92
        // the text becomes "0,5,6,90-92": the pair 5, 6 is written singly, the run of three as a
        // range. The angles must already be ascending, since ReadAngles accepts nothing else.
        while (last + 1 < angles.size() && angles[last + 1] == angles[last] + 1)
            ++last;
        if (!text.empty())
            text += ',';
        text += std::to_string(angles[i]);
        // Two in a row cost as much either way; from three on the run is shorter.
        if (last >= i + 2) {
            text += '-' + std::to_string(angles[last]);
            i = last + 1;
        } else {
            ++i;
        }
    }
    return text;
}

// A count as the main window plots it: whole, of 32 bits, at most 6.
bool IsPlottedCount(Extended count)
{
    // NaN fails the first comparison and minus infinity lies below the bound, so both are refused,
    // as is 2.5 by the last test. Zero and negative whole counts pass.
    return count >= -2147483648.0L && count <= 6 && count == std::trunc(count);
}
} // namespace

bool FitsScene(std::string_view text)
{
    // Unlike HasControls this refuses line breaks as well, because the text has to fit into the
    // value of a single line. The length is counted in bytes, not characters.
    return text.size() <= MaxSceneText && IsUtf8(text) && std::ranges::none_of(text, IsControl);
}

SceneReading ReadScene(std::string_view bytes)
{
    // Comes first, so that the scans below never run over more than the permitted size.
    if (bytes.size() > MaxSceneBytes)
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist größer als 64 KiB"));
    // With the mark still in place the first line would not start with Header.
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    if (!IsUtf8(bytes))
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist kein UTF-8-Text"));
    if (HasControls(bytes))
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist beschädigt (sie enthält Steuerzeichen)"));

    const std::vector<std::string_view> lines = Lines(bytes);
    if (lines.empty() || !lines.front().starts_with(Header))
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist keine Orbisk-Szene"));
    const std::string_view version = lines.front().substr(Header.size());
    // Compared as text, so "01" or a trailing space is refused like an unknown version.
    if (version != "1" && version != "2")
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene",
                                       "die Szene hat die Version „%1“, gelesen werden die Versionen 1 und 2"),
                     {Quoted(version)});
    // In version 1 a "Kurve" line gets no special treatment and ends up reported as an unknown
    // entry.
    const bool withCurves = version != "1";
    // Looks for the end mark before any entry is read, so a file cut off in the middle is reported
    // as incomplete and not as a fault in its last, half-written line. Blank lines and comments
    // may follow the mark.
    const auto last = std::find_if_not(lines.rbegin(), lines.rend(), Skipped);
    if (last == lines.rend() || *last != End)
        return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Datei ist unvollständig (die letzte Zeile „Ende“ fehlt)"));

    Scene scene;
    // The enumerators index both Names and seen, so their order must match that of Names; Entries
    // is their number.
    enum Entry { Count, Length, Angle, Graph, Resultant, Entries };
    constexpr std::array<std::string_view, Entries> Names{"Anzahl", "Länge", "Winkel", "Graph", "Resultierende"};
    std::array<bool, Entries> seen{};
    bool ended = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string number = std::to_string(i + 1);
        if (Skipped(line))
            continue;
        // Tested before the comparison with End, so that a second "Ende" is reported too.
        if (ended)
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: nach „Ende“ steht noch etwas"), {number});
        if (line == End) {
            ended = true;
            continue;
        }
        // The first "=" separates, so a value may itself contain further ones.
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

        if (name.starts_with(ViewPrefix)) {
            const std::string_view item = name.substr(ViewPrefix.size());
            // Only the form of the name is tested: a well-formed name is kept whether or not a
            // menu has such an item.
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
        if (withCurves && name == CurveName) {
            // Semicolons separate the fields because the angles already use commas: "3;2;0,90-92"
            // splits into "3", "2" and "0,90-92", the last giving the angles 0, 90, 91 and 92.
            const std::vector<std::string_view> fields = Split(value, ';');
            if (fields.size() != 3)
                return badValue();
            const std::optional<Extended> count = ExactValue(fields[0]);
            const std::optional<Extended> length = ExactValue(fields[1]);
            if (!count || !length || !IsPlottedCount(*count))
                return badValue();
            // Compares the numbers and not their spelling, as a curve is identified by its count
            // and length.
            if (std::ranges::any_of(scene.Curves, [&](const SceneCurve& c) { return c.Count == *count && c.Length == *length; }))
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: die Kurve für Anzahl „%2“ und Länge „%3“ steht zum zweiten Mal da"),
                             {number, Quoted(fields[0]), Quoted(fields[1])});
            if (scene.Curves.size() == MaxSceneCurves)
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: eine Szene hat höchstens %2 Kurven"),
                             {number, std::to_string(MaxSceneCurves)});
            auto angles = ReadAngles(fields[2]);
            // The fault is the offending element itself, so the message quotes that and not the
            // whole list of angles.
            if (const auto* fault = std::get_if<std::string_view>(&angles))
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene",
                                               "Zeile %1: „%2“ passt nicht zu ganzen Winkeln von 0 bis 360, jeder größer als der vorige"),
                             {number, Quoted(*fault)});
            scene.Curves.push_back({*count, *length, std::move(std::get<std::vector<int>>(angles))});
            continue;
        }
        const auto entry = std::ranges::find(Names, name);
        if (entry == Names.end())
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: unbekannte Angabe „%2“"), {number, shownName});
        const auto index = static_cast<std::size_t>(entry - Names.begin());
        if (seen[index])
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: „%2“ steht zum zweiten Mal da"), {number, shownName});
        // Set before the value is examined, which does no harm because a bad value ends the
        // reading anyway.
        seen[index] = true;
        switch (index) {
        case Count:
        case Length:
            // Both texts are taken over as they stand, even empty or not a number; only their
            // length in bytes is limited here.
            if (value.size() > MaxSceneText)
                return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "Zeile %1: der Text für %2 ist länger als 200 Zeichen"),
                             {number, shownName});
            (index == Count ? scene.CountText : scene.LengthText) = std::string(value);
            break;
        case Angle:
            // The size test has to precede std::stoi, which would throw on a long row of digits.
            if (!IsDigits(value) || value.size() > 3 || std::stoi(std::string(value)) > 360)
                return badValue();
            scene.Angle = std::stoi(std::string(value));
            break;
        case Graph: {
            const auto mode = std::ranges::find(GraphModes, value);
            if (mode == GraphModes.end())
                return badValue();
            // "schrittweise" becomes 0, "sofort" 1 and "keiner" 2.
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
    // The five named entries are required, in any order in the file; the first one missing, in the
    // order of Names, is reported. View items and curves may be absent.
    for (std::size_t index = 0; index < Entries; ++index)
        if (!seen[index])
            return Fault(QT_TRANSLATE_NOOP("orbisk::Scene", "die Angabe „%1“ fehlt"), {std::string(Names[index])});
    return {std::move(scene), {}};
}

std::string WriteScene(const Scene& scene)
{
    // Curve lines are read only in a version other than 1, so a scene that has curves must carry
    // the higher number, while one without them is complete as version 1.
    std::string text = std::string(Header) + (scene.Curves.empty() ? "1" : std::to_string(SceneVersion)) + '\n';
    // Values go out without any escaping. A line break in CountText or LengthText would tear the
    // entry apart, so the texts must meet the conditions FitsScene tests.
    const auto line = [&text](std::string_view name, std::string_view value) {
        text.append(name).append("=").append(value).append("\n");
    };
    line("Anzahl", scene.CountText);
    line("Länge", scene.LengthText);
    line("Winkel", std::to_string(scene.Angle));
    // at throws std::out_of_range for a mode outside 0 to 2; a negative one becomes a huge index
    // through the cast and throws as well.
    line("Graph", GraphModes.at(static_cast<std::size_t>(scene.GraphMode)));
    line("Resultierende", OnOffText(scene.Resultant));
    for (const auto& [name, on] : scene.ViewItems)
        line(std::string(ViewPrefix) + name, OnOffText(on));
    for (const SceneCurve& curve : scene.Curves)
        line(CurveName, ExactText(curve.Count) + ';' + ExactText(curve.Length) + ';' + AnglesText(curve.Angles));
    text.append(End).append("\n");
    return text;
}

// Keeps the order of the curves and of their points. Magnitudes and vector counts are dropped,
// since both follow from count, length and angle.
std::vector<SceneCurve> SceneCurves(const IntensityCurves& curves)
{
    std::vector<SceneCurve> kept;
    for (const IntensityCurve& curve : curves.curves()) {
        SceneCurve& scene = kept.emplace_back(SceneCurve{curve.Key.Count, curve.Key.Length, {}});
        // The points lie in ascending order with one per angle, which is the order AnglesText and
        // ReadAngles need.
        for (const CurvePoint& point : curve.Points)
            scene.Angles.push_back(static_cast<int>(point.AngleDegrees));
    }
    return kept;
}

IntensityCurves RebuiltCurves(const std::vector<SceneCurve>& curves)
{
    IntensityCurves rebuilt;
    for (const SceneCurve& curve : curves)
        for (int angle : curve.Angles) {
            // As the refresh and the sweep evaluate it.
            const PhasorChain chain = EvaluatePhasorChain(curve.Count, curve.Length, angle);
            // The key comes from the evaluated chain, which also supplies the number of vectors
            // drawn: a count of 3 gives 3 vectors, while a count of 0 gives none and a magnitude
            // of 0. Adding the curves one after the other keeps their order.
            rebuilt.add({{chain.Count, chain.Length, chain.VectorCount}, chain.AngleDegrees, chain.Magnitude});
        }
    return rebuilt;
}

} // namespace orbisk

// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

namespace orbisk {

// What scope objects install for as long as they live. Scopes nest: the
// innermost living one counts, whatever order they end in.
template <class Value>
class NestedScopes {
public:
    void install(const void* scope, Value value) { entries_.push_back({scope, std::move(value)}); }
    void remove(const void* scope)
    {
        std::erase_if(entries_, [scope](const Entry& entry) { return entry.scope == scope; });
    }
    // A copy: what it holds may end its own scope while it runs.
    Value innermostOr(Value fallback) const { return entries_.empty() ? std::move(fallback) : entries_.back().value; }

private:
    struct Entry {
        const void* scope;
        Value value;
    };
    std::vector<Entry> entries_;
};

} // namespace orbisk

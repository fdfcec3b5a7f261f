// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config.h"
#include <sstream>
#include <toml++/toml.h>

namespace platform {

// Holds the toml++ table behind the header's unique_ptr, so users of config.h never include
// toml++. root is the top level of the document.
struct ConfigDocument::Tables {
    toml::table root;
};

namespace {

// The table the key lives in: the top level for "", else that table; null when the name
// holds something else.
const toml::table* tableOf(const toml::table& root, std::string_view table)
{
    // An empty name means the top-level table itself. get_as returns null both when the name is
    // absent and when it holds a value that is not a table.
    if (table.empty()) return &root;
    return root.get_as<toml::table>(table);
}

toml::table& tableFor(toml::table& root, std::string_view table)
{
    if (table.empty()) return root;
    if (toml::table* existing = root.get_as<toml::table>(table)) return *existing;
    // A missing table, or a plain value under the table's name, is replaced by a fresh empty
    // table. Fetching it again gives a reference to the stored node.
    root.insert_or_assign(table, toml::table{});
    return *root.get_as<toml::table>(table);
}

template <typename Value, typename Out>
ConfigDocument::Lookup lookup(const toml::table& root, std::string_view table, std::string_view key, Out& out)
{
    // The name exists but does not hold a table, so this reports WrongType rather than Missing.
    if (!table.empty() && root.contains(table) && tableOf(root, table) == nullptr) {
        return ConfigDocument::Lookup::WrongType;
    }
    const toml::table* holder = tableOf(root, table);
    const toml::node* node = holder != nullptr ? holder->get(key) : nullptr;
    if (node == nullptr) return ConfigDocument::Lookup::Missing;
    // as<Value> needs the exact type: an integer asked for as text gives WrongType. out is written
    // only on the Found path.
    const auto* value = node->as<Value>();
    if (value == nullptr) return ConfigDocument::Lookup::WrongType;
    out = value->get();
    return ConfigDocument::Lookup::Found;
}

} // namespace

ConfigDocument::ConfigDocument() : tables(std::make_unique<Tables>()) {}
ConfigDocument::~ConfigDocument() = default;
ConfigDocument::ConfigDocument(ConfigDocument&&) noexcept = default;
ConfigDocument& ConfigDocument::operator=(ConfigDocument&&) noexcept = default;

bool ConfigDocument::parse(std::string_view text, std::string& error)
{
    // Cleared first, so a failed parse leaves the document empty instead of keeping the previous
    // contents.
    tables->root = toml::table{};
    try {
        tables->root = toml::parse(text);
        return true;
    } catch (const toml::parse_error& fault) {
        error = "line " + std::to_string(fault.source().begin.line) + ": " + std::string(fault.description());
        return false;
    }
}

ConfigDocument::Lookup ConfigDocument::getBool(std::string_view table, std::string_view key, bool& value) const
{
    return lookup<bool>(tables->root, table, key, value);
}

ConfigDocument::Lookup ConfigDocument::getInt(std::string_view table, std::string_view key, long long& value) const
{
    // Read through int64_t because toml++ stores integers as that type. The caller's value is
    // assigned only on Found, matching the other getters.
    std::int64_t read = 0;
    const Lookup found = lookup<std::int64_t>(tables->root, table, key, read);
    if (found == Lookup::Found) value = read;
    return found;
}

ConfigDocument::Lookup ConfigDocument::getText(std::string_view table, std::string_view key, std::string& value) const
{
    return lookup<std::string>(tables->root, table, key, value);
}

void ConfigDocument::setBool(std::string_view table, std::string_view key, bool value)
{
    tableFor(tables->root, table).insert_or_assign(key, value);
}

void ConfigDocument::setInt(std::string_view table, std::string_view key, long long value)
{
    tableFor(tables->root, table).insert_or_assign(key, static_cast<std::int64_t>(value));
}

void ConfigDocument::setText(std::string_view table, std::string_view key, std::string_view value)
{
    tableFor(tables->root, table).insert_or_assign(key, std::string(value));
}

bool ConfigDocument::empty() const { return tables->root.empty(); }

std::string ConfigDocument::text() const
{
    std::ostringstream out;
    // Streaming a toml::table writes it back as TOML text, which parse accepts.
    out << tables->root << '\n';
    return out.str();
}

} // namespace platform

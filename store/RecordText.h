#pragma once
// Entries of a record text: "key=value;" one after another. Lookup finds the first place the
// key's text occurs, ignoring ASCII case, even inside another key or a value; the value runs
// from just after the last "=" before the next ";" up to that ";". That is why the entry order
// of the initial records matters (see entryOrderViolations).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rb::record {

// Position of the first case-insensitive occurrence of `key`, or npos. An empty key is npos.
std::size_t find(std::string_view record, std::string_view key);

// The value of `key`, or nullopt when the key does not occur (or no ";" follows it).
std::optional<std::string_view> lookup(std::string_view record, std::string_view key);

// Replaces the text from the key's first occurrence up to the next ";" with key "=" value, the
// key spelled as given. Returns false (record unchanged) when the key does not occur.
bool replace(std::string& record, std::string_view key, std::string_view value);

// The keys of a record's entries, in order.
std::vector<std::string> keys(std::string_view record);

// Keys whose text occurs, ignoring case, before their own entry: each such key would read
// another entry's text. Empty when the record obeys the order rule.
std::vector<std::string> entryOrderViolations(std::string_view record);

}  // namespace rb::record

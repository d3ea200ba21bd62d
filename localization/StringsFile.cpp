/*
 * Turns the XML text of a strings file into the tables of one language. parseStringsFile finds the
 * root element, picks the language element directly below it and collects that element's entries
 * in file order. A missing root or language ends the parse early with `ok` false and a log line in
 * `error`. An entry without an id, or one that repeats a string's id, is only listed in the result
 * and the load still succeeds.
 */
#include "localization/StringsFile.h"

#include <cstring>
#include <pugixml.hpp>

namespace rb {

namespace {

// Drops a namespace prefix, so "a:strings" gives "strings". The view points into the name passed
// in and is valid only as long as that text.
std::string_view localName(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon == nullptr ? std::string_view(name) : std::string_view(colon + 1);
}

// The first element of that local name in document order, found without recursion: a file
// may nest as deep as it likes.
pugi::xml_node firstElementNamed(const pugi::xml_node& top, std::string_view name) {
  pugi::xml_node node = top.first_child();
  while (node) {
    const bool element = node.type() == pugi::node_element;
    if (element && localName(node.name()) == name) return node;
    if (element && node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != top && !node.next_sibling()) node = node.parent();
    // The climb stops at a node with a next sibling, or at `top` once the whole tree has been
    // visited.
    if (node == top) break;
    node = node.next_sibling();
  }
  return {};
}

}  // namespace

StringsFileResult parseStringsFile(std::string_view xml, std::string_view language) {
  StringsFileResult result;
  pugi::xml_document document;
  // pugixml never resolves external entities; the default flags skip comments and doctype.
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (xml.find_first_not_of(" \t\r\n") == std::string_view::npos || !parsed) {
    result.error = "Localization Support: Could not load strings XML file. It is either empty or doesn't exist.";
    return result;
  }
  const pugi::xml_node root = firstElementNamed(document, "strings");
  if (!root) {
    result.error = "Localization Support: Strings XML is invalid.";
    return result;
  }
  pugi::xml_node languageNode;
  for (pugi::xml_node child : root.children()) {
    if (child.type() == pugi::node_element && localName(child.name()) == language) {
      languageNode = child;
      break;
    }
  }
  if (!languageNode) {
    result.error = "Localization Support: Strings for current language (" + std::string(language) + ") are not present.";
    return result;
  }
  for (pugi::xml_node entry : languageNode.children()) {
    if (entry.type() != pugi::node_element) continue;
    const pugi::xml_attribute idAttribute = entry.attribute("id");
    if (!idAttribute) {
      result.skipped.emplace_back(entry.name());
      continue;
    }
    const std::string id = idAttribute.value();
    if (result.table.strings.contains(id)) {
      result.duplicates.push_back(id);
      continue;
    }
    const std::string_view kind = localName(entry.name());
    // An entry of another element name is dropped without a report.
    if (kind == "string") result.table.strings.emplace(id, entry.text().get());
    else if (kind == "image") result.table.images.emplace(id, entry.text().get());
  }
  result.ok = true;
  return result;
}

}  // namespace rb

#pragma once
// Reading one language out of a strings file:
//   <strings>                       the first element of that name in the document
//     <English>                     one element per language, named after it
//       <string id="Continue">Continue</string>
//       <image id="logo">logo_eng</image>    image references, kept apart
//     </English>
//   </strings>
// Ids are exact, case-sensitive texts. The first entry of an id wins; later ones are reported.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct StringsTable {
  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, std::string, std::less<>> images;
};

struct StringsFileResult {
  bool ok = false;
  std::string error;                    // the log line of a failure
  StringsTable table;
  std::vector<std::string> duplicates;  // ids met again after their first entry, in file order
  std::vector<std::string> skipped;     // entries without an id, by element name
};

// Parses the XML text of a strings file and takes the element of `language`.
StringsFileResult parseStringsFile(std::string_view xml, std::string_view language);

}  // namespace rb

// manpage: writes the manual page ridgeball.6 from its template (dist/ridgeball.6.in) and the
// command line's own option table, the one --help prints.
//   manpage TEMPLATE OUTPUT VERSION
// The template's @VERSION@, @OPTIONS@ and @STORE@ lines are replaced.
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace {

// Text safe in a roff line: backslashes doubled, hyphens as minus signs (what a reader types),
// and a leading dot or quote kept from reading as a request.
std::string roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string optionsSection() {
  std::string out;
  for (const rb::OptionDoc& option : rb::commandLineOptions()) {
    out += ".TP\n\\fB" + roff(option.name) + "\\fR";
    if (!option.argument.empty()) out += " \\fI" + roff(option.argument) + "\\fR";
    out += "\n" + roff(option.text) + "\n";
  }
  return out;
}

std::string storeSection() {
  return ".TP\n\\fB" + roff(rb::commandLineStoreUsage()) + "\\fR\n" + roff(rb::commandLineStoreSummary()) + "\n";
}

std::string filled(const std::string& templ, std::string_view version) {
  std::istringstream in(templ);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line == "@OPTIONS@") out += optionsSection();
    else if (line == "@STORE@") out += storeSection();
    else {
      for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;) line.replace(at, 9, version);
      out += line + "\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: manpage TEMPLATE OUTPUT VERSION\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::ostringstream templ;
    templ << in.rdbuf();
    std::ofstream out(argv[2]);
    out << filled(templ.str(), argv[3]);
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "manpage: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

/*
 * Lets console lines read, change, save and compare the records held by SavingManager. Verbs that
 * name a record turn its kind and number into an Address, then go through read, which refuses a
 * key the record lacks before it fetches the value. Wrong input and failed writes end as a
 * ConsoleError.
 */
#include "store/StoreConsole.h"

#include <ostream>

#include "platform/console/Console.h"
#include "store/RecordText.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

struct Address {
  bool game;
  int record;
};

// Uses a[0] and a[1] without looking at the size, so callers check their token count first.
Address address(const Tokens& a) {
  if (a[0] != "game" && a[0] != "plain") throw ConsoleError("expected game or plain, got \"" + a[0] + "\"");
  const bool game = a[0] == "game";
  int n = -1;
  try {
    std::size_t used = 0;
    n = std::stoi(a[1], &used);
    // stoi stops at the first character it cannot use: "3x" gives 3 with used at 1 of 2
    // characters, so it is refused rather than taken as record 3.
    if (used != a[1].size()) n = -1;
  } catch (const std::exception&) {
    n = -1;
  }
  const int count = game ? SavingManager::gameRecordCount() : SavingManager::plainRecordCount();
  if (n < 0 || n >= count)
    throw ConsoleError("no " + a[0] + " record \"" + a[1] + "\" (there are " + std::to_string(count) + ")");
  return {game, n};
}

// A key the record does not hold is a mistake in the line, not a value: "expect game 1 glod
// != 5" must not pass.
std::string read(const Address& at, const std::string& key) {
  const std::string text = at.game ? SavingManager::gameRecord(at.record) : SavingManager::plainRecord(at.record);
  if (!record::lookup(text, key))
    throw ConsoleError(std::string(at.game ? "game" : "plain") + " record " + std::to_string(at.record) + " has no \"" +
                       key + "\"");
  return at.game ? SavingManager::getData(at.record, key) : SavingManager::getDecData(at.record, key);
}

}  // namespace

void registerStoreVerbs(Console& console) {
  console.addVerb("get", "get game|plain N KEY", [](Console& c, const Tokens& a) {
    if (a.size() != 3) throw ConsoleError("expected: get game|plain N KEY");
    c.out() << read(address(a), a[2]) << '\n';
  });
  console.addVerb("set", "set game|plain N KEY VALUE", [](Console&, const Tokens& a) {
    if (a.size() != 4) throw ConsoleError("expected: set game|plain N KEY VALUE");
    const Address at = address(a);
    read(at, a[2]);  // the key must exist
    if (at.game) {
      SavingManager::setData(at.record, a[2], a[3]);
    } else {
      SavingManager::setDecData(at.record, a[2], a[3]);
    }
    // Success is judged by reading the value back, so a write that was refused or stored
    // differently is reported here.
    if (read(at, a[2]) != a[3]) throw ConsoleError("could not set " + a[0] + " " + a[1] + " " + a[2] + " (see the log)");
  });
  console.addVerb("save", "save", [](Console&, const Tokens& a) {
    if (!a.empty()) throw ConsoleError("expected: save");
    if (!SavingManager::saveData()) throw ConsoleError("the record store could not save (see the log)");
  });
  // The lambda keeps a copy of the pointer, which stays valid because it points to a string
  // literal.
  for (const char* kind : {"game", "plain"}) {
    console.addExpectation(kind, 4, std::string(kind) + " N KEY OP VALUE", [kind](Console&, const Tokens& a) {
      // The tokens here begin with the record number, so the kind is put back in front to give
      // address() the order it expects. In a itself, 0 is N, 1 KEY, 2 OP and 3 VALUE.
      Tokens full{kind};
      full.insert(full.end(), a.begin(), a.end());
      const std::string value = read(address(full), a[1]);
      return Console::Outcome{Console::compare(value, a[2], a[3]), std::string(kind) + " " + a[0] + " " + a[1] + " is \"" + value + "\""};
    });
  }
  console.addPrinter("records", "records", [](Console& c, const Tokens&) {
    for (int i = 0; i < SavingManager::gameRecordCount(); ++i) c.out() << "game " << i << ' ' << SavingManager::gameRecord(i) << '\n';
    for (int i = 0; i < SavingManager::plainRecordCount(); ++i) c.out() << "plain " << i << ' ' << SavingManager::plainRecord(i) << '\n';
  });
}

}  // namespace rb

#pragma once
// Console verbs of the rewarded-video, reminder and browser services:
//   ads init [ID]                     initialize the video service (default: the configured id)
//   ads show [PLACEMENT]              show a video (default "rewardedVideo"); the result is logged
//   reminder schedule SECONDS "TITLE" "BODY" | reminder cancel | reminder check
//   open-url URL                      the browser service opens an address
//   expect ads ready|not-ready|showing|idle
//   expect ads-result OP TEXT         the last result a handler received
//   expect reminder scheduled|none
//   expect reminder-title OP "TEXT"   expect reminder-due-in OP SECONDS (from now, UTC)
//   print ads | print reminder
namespace rb {

class Console;

void registerDeviceServiceVerbs(Console& console);

}  // namespace rb

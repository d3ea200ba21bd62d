#pragma once
namespace rb {

class Console;

// The verbs the engine runtime serves: scene, wait, wait-real, wait-until, call, expect,
// print, quit, and the expectations scene, page, object, timescale, log.
void registerRuntimeVerbs(Console& console);

}  // namespace rb

/*
 * Sets up the game's sound for an engine and adds the console verbs that play and inspect it.
 * Startup creates the back end, clip library and sound set, offers them to the engine as services,
 * and returns their owner to the caller. The verbs hold no link to that owner: they look the
 * services up through the console's engine on each call, and report a missing service, scene or
 * object as a ConsoleError.
 */
#include "audio/GameAudio.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "audio/SceneAudio.h"
#include "audio/StoredVolumes.h"
#include "audio/SoundSet.h"
#include "platform/audio/AudioSource.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"

namespace rb {

AudioChoice chooseAudio(bool headless, const std::optional<std::string>& requested) {
  // An explicit request wins in both modes; the headless flag only decides the default.
  if (requested) return parseAudioChoice(*requested);
  return headless ? AudioChoice::Null : AudioChoice::Device;
}

GameAudio startGameAudio(Engine& engine, AudioChoice choice) {
  GameAudio audio;
  audio.backend = openAudio(choice, engine.log());
  audio.clips = std::make_unique<ClipLibrary>(ClipLibrary::defaultFolder(), &engine.log());
  // The services are references to heap objects owned by the returned struct, so moving the struct
  // leaves them valid, while destroying it does not.
  engine.services().provide<AudioBackend>(*audio.backend);
  audio.sounds = std::make_unique<SoundSet>(SoundSet::load(SoundSet::defaultFile()));
  engine.services().provide<ClipLibrary>(*audio.clips);
  engine.services().provide<SoundSet>(*audio.sounds);
  engine.addHook(*audio.backend);
  // Comes last because it takes both the clip library and the sound set by reference.
  installSceneAudio(engine, *audio.clips, *audio.sounds);
  return audio;
}

namespace {

using Tokens = Console::Tokens;

// Turns a missing service into a console error, so the verbs can use the result without a null
// check.
AudioBackend& backendOf(Console& c) {
  auto* backend = c.engine().services().find<AudioBackend>();
  if (backend == nullptr) throw ConsoleError("this run has no sound back end");
  return *backend;
}

// Each step that can fail has its own message, so a script's author can tell a missing scene from
// a wrong path or an object without a source.
AudioSource& sourceAt(Console& c, const std::string& path) {
  Scene* scene = c.engine().scene();
  if (scene == nullptr) throw ConsoleError("no scene is loaded (use: scene NAME)");
  GameObject* object = scene->find(path);
  if (object == nullptr) throw ConsoleError("no object \"" + path + "\" in scene " + scene->name());
  auto* source = object->getComponent<AudioSource>();
  if (source == nullptr) throw ConsoleError("object \"" + path + "\" has no AudioSource");
  return *source;
}

// Stopped is whatever is neither playing nor paused, which includes a source that was never
// played.
std::string stateText(const AudioSource& s) { return s.isPlaying() ? "playing" : s.isPaused() ? "paused" : "stopped"; }

// Default stream formatting keeps six significant digits, so a float 0.1 widened to double reads
// "0.1" and not 0.10000000149.
std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

void registerAudioVerbs(Console& console) {
  // One voice of the console's own, so a clip can be heard without a scene that holds it.
  auto consoleVoice = std::make_shared<VoiceId>(0);
  // The lambda shares ownership of the voice id, which therefore outlives this function and is
  // kept from one call to the next.
  console.addVerb("sound", "sound CLIP [VOLUME]", [consoleVoice](Console& c, const Tokens& a) {
    if (a.empty() || a.size() > 2) throw ConsoleError("usage: sound CLIP [VOLUME]");
    auto* clips = c.engine().services().find<ClipLibrary>();
    if (clips == nullptr) throw ConsoleError("this run has no sound library");
    // The clip and volume are checked before the back end is touched, so a mistyped command
    // creates no voice.
    ClipRef clip = clips->get(a[0]);
    if (!clip) throw ConsoleError("no sound \"" + a[0] + "\" in " + clips->folder().string());
    float volume = 1.0f;
    if (a.size() == 2) {
      bool ok = false;
      volume = parseVolume(a[1], ok);
      if (!ok) throw ConsoleError("expected a volume from 0 to 1, got \"" + a[1] + "\"");
    }
    AudioBackend& backend = backendOf(c);
    // An id of 0 means no voice yet: the first valid call creates it and later calls reuse it.
    if (*consoleVoice == 0) *consoleVoice = backend.createVoice();
    VoiceSettings settings;
    settings.volume = volume;
    // Settings are applied on every call, so a volume of 0.2 from one command does not carry over
    // to the next, which is back at 1 unless it names its own.
    backend.apply(*consoleVoice, settings);
    backend.playOneShot(*consoleVoice, clip, 1.0f);
  });
  console.addPrinter("sounds", "sounds", [](Console& c, const Tokens&) {
    AudioBackend& backend = backendOf(c);
    c.out() << "audio " << backend.name() << (backend.hasDevice() ? " (device)" : " (no device)")
            << " listener volume " << backend.listenerVolume() << '\n';
    // Without a scene only the back end line is printed.
    if (Scene* scene = c.engine().scene()) {
      scene->forEachObject([&](GameObject& object) {
        if (auto* s = object.getComponent<AudioSource>())
          c.out() << object.path() << ' ' << (s->clip() ? s->clip()->name : "(no clip)") << ' ' << stateText(*s)
                  << " volume " << s->volume() << " pitch " << s->pitch() << (s->loop() ? " loop" : "") << '\n';
      });
    }
  });
  console.addExpectation("sound", 2, "sound PATH playing|paused|stopped", [](Console& c, const Tokens& a) {
    // A misspelt state is an error in the script, kept apart from an expectation that was not met.
    if (a[1] != "playing" && a[1] != "paused" && a[1] != "stopped")
      throw ConsoleError("expected playing, paused or stopped, got \"" + a[1] + "\"");
    const std::string state = stateText(sourceAt(c, a[0]));
    return Console::Outcome{state == a[1], state};
  });
  // Reads the source's own volume; the listener's volume has its own expectation below.
  console.addExpectation("volume", 3, "volume PATH OP X", [](Console& c, const Tokens& a) {
    const std::string value = number(sourceAt(c, a[0]).volume());
    return Console::Outcome{Console::compare(value, a[1], a[2]), "volume " + value};
  });
  console.addExpectation("listener-volume", 2, "listener-volume OP X", [](Console& c, const Tokens& a) {
    const std::string value = number(backendOf(c).listenerVolume());
    return Console::Outcome{Console::compare(value, a[0], a[1]), "listener volume " + value};
  });
  // A clip that started (played or as a one-shot) since the current scene became active.
  console.addExpectation("played", 1, "played CLIP", [](Console& c, const Tokens& a) {
    const auto& played = backendOf(c).played();
    // The name must match exactly, and the whole list is searched, not just the part shown in the
    // message.
    const bool found = std::any_of(played.begin(), played.end(), [&](const PlayEvent& e) { return e.clip == a[0]; });
    std::string recent;
    // Walks back from the end of the list and stops after five: with seven events it names the
    // seventh down to the third.
    for (auto it = played.rbegin(); it != played.rend() && it - played.rbegin() < 5; ++it) recent += " " + it->clip;
    return Console::Outcome{found, recent.empty() ? "nothing played" : "last played:" + recent};
  });
}

}  // namespace rb

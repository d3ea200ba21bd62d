// The real back end on OpenAL Soft, without a sound card: the null driver (mixes in real time,
// so sources start and finish), the wave writer (the mix lands in a WAV file we measure), and
// no driver at all (the game runs silent and says so once).
//
// OpenAL Soft reads its driver settings once per process, so the wave and no-device cases run
// in child processes: this test binary itself in probe mode, and the game.
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/audio/OpenAlAudio.h"
#include "tests/audio/AudioFixture.h"

extern char** environ;

namespace rb::test {
namespace {

constexpr const char* kProbeOut = "RB_WAVE_PROBE_OUT";
constexpr const char* kProbeVolume = "RB_WAVE_PROBE_VOLUME";
constexpr const char* kProbeSideX = "RB_WAVE_PROBE_SIDE_X";  // set: the tone stands at this x
constexpr const char* kProbeFromFile = "RB_WAVE_PROBE_FROM_FILE";  // set: the tone is played from this file

// Probe mode, before any test runs: open the device named by ALSOFT_CONF, play a 440 Hz tone
// at the listener volume given, let the writer record 0.4 s, close and leave.
const bool kProbeRan = [] {
  const char* out = std::getenv(kProbeOut);
  if (out == nullptr) return false;
  std::string why;
  auto device = OpenAlAudio::open(why);
  if (!device) std::_Exit(3);
  const VoiceId voice = device->createVoice();
  ClipRef tone = toneClip("tone", 1.0, 440.0, 44100);
  if (const char* file = std::getenv(kProbeFromFile)) {
    // As the game's clips are: left in their file until the device reads them.
    writeWav(file, *tone);
    tone = openWav(file);
    if (!tone->inFile()) std::_Exit(4);
  }
  device->setClip(voice, tone);
  VoiceSettings loud;
  loud.loop = true;
  if (const char* x = std::getenv(kProbeSideX)) {
    // In front of a listener looking down -z, off to one side.
    loud.spatial = true;
    loud.position = {static_cast<float>(std::atof(x)), 0.0f, -1.0f};
    device->setListenerPose(ListenerPose{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f}});
  }
  device->apply(voice, loud);
  device->setListenerVolume(static_cast<float>(std::atof(std::getenv(kProbeVolume))));
  device->play(voice);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  device.reset();  // the writer completes the file when the device closes
  std::_Exit(0);
}();


// Runs a program with changed environment variables (an empty value removes one), its output
// into `log`; returns the exit status.
int run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
        const std::filesystem::path& log) {
  std::vector<std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string var = *e;
    if (!env.contains(var.substr(0, var.find('=')))) vars.push_back(var);
  }
  for (const auto& [name, value] : env)
    if (!value.empty()) vars.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path self() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The loudest 50 ms of a recording, as RMS of the samples in -1..1.
double loudestRms(const AudioClip& clip) {
  const std::size_t window = static_cast<std::size_t>(clip.sampleRate / 20) * static_cast<std::size_t>(clip.channels);
  double best = 0;
  for (std::size_t at = 0; at + window <= clip.samples.size(); at += window / 2) {
    double sum = 0;
    for (std::size_t i = at; i < at + window; ++i) sum += (clip.samples[i] / 32768.0) * (clip.samples[i] / 32768.0);
    best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
  }
  return best;
}

// Zero crossings per second over the samples above the noise floor, halved: the tone's pitch.
double pitchOf(const AudioClip& clip) {
  std::size_t first = 0, last = 0, crossings = 0;
  for (std::size_t i = 1; i < clip.samples.size(); ++i) {
    if (std::abs(clip.samples[i]) < 300) continue;
    if (first == 0) first = i;
    last = i;
  }
  for (std::size_t i = first + 1; i <= last; ++i)
    if ((clip.samples[i] >= 0) != (clip.samples[i - 1] >= 0)) ++crossings;
  const double seconds = static_cast<double>(last - first) / clip.sampleRate / clip.channels;
  return seconds > 0 ? static_cast<double>(crossings) / 2.0 / seconds / clip.channels : 0.0;
}

template <class Done>
bool within(double seconds, Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(OpenAlNullDriver, VoicesStartPauseResumeFinishAndStop) {
  ASSERT_FALSE(kProbeRan);
  ::setenv("ALSOFT_DRIVERS", "null", 0);  // ctest sets it; a run by hand may not
  std::string why;
  auto device = OpenAlAudio::open(why);
  ASSERT_TRUE(device) << why;
  EXPECT_TRUE(device->hasDevice());

  const VoiceId voice = device->createVoice();
  device->setClip(voice, toneClip("blip", 0.6));
  device->play(voice);
  EXPECT_EQ(device->state(voice), PlayState::Playing);
  device->pause(voice);
  EXPECT_EQ(device->state(voice), PlayState::Paused);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_EQ(device->state(voice), PlayState::Paused) << "a paused clip does not run out";
  device->resume(voice);
  EXPECT_EQ(device->state(voice), PlayState::Playing);
  EXPECT_TRUE(within(5.0, [&] { return device->state(voice) == PlayState::Stopped; })) << "the clip never ended";

  VoiceSettings looping;
  looping.loop = true;
  looping.volume = 0.5f;
  device->apply(voice, looping);
  device->play(voice);
  device->playOneShot(voice, toneClip("shot", 0.1), 0.5f);
  EXPECT_EQ(device->oneShotsPlaying(voice), 1);
  EXPECT_TRUE(within(5.0, [&] {
    device->advance(0.01);
    return device->oneShotsPlaying(voice) == 0;
  }));
  EXPECT_EQ(device->state(voice), PlayState::Playing) << "a loop outlasts its clip";
  device->stop(voice);
  EXPECT_EQ(device->state(voice), PlayState::Stopped);
  ASSERT_EQ(device->played().size(), 3u);
  EXPECT_FLOAT_EQ(device->played().back().volume, 0.25f);

  device->setListenerVolume(1.5f);
  EXPECT_EQ(device->listenerVolume(), 1.0f);
  device->destroyVoice(voice);
  EXPECT_EQ(device->state(voice), PlayState::Stopped);
}

TEST(OpenAlWaveWriter, TheMixCarriesTheToneAtTheListenerVolume) {
  ASSERT_FALSE(kProbeRan);
  TempFolder dir("rb-openal");
  std::map<float, double> loudness;
  for (float volume : {1.0f, 0.25f}) {
    const auto wav = dir.path() / ("mix" + std::to_string(volume) + ".wav");
    const auto conf = dir.path() / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\n[wave]\nfile=" << wav.string() << "\n";
    // The quieter run plays the tone from its file, as the game's clips are played.
    const std::string fromFile = volume < 1.0f ? (dir.path() / "tone.wav").string() : std::string();
    const int status = run({self().string()}, {{"ALSOFT_DRIVERS", ""}, {"ALSOFT_CONF", conf.string()},
                                               {kProbeOut, wav.string()}, {kProbeVolume, std::to_string(volume)},
                                               {kProbeFromFile, fromFile}},
                           dir.path() / "probe.log");
    ASSERT_EQ(status, 0) << slurp(dir.path() / "probe.log");
    ClipRef mix = loadWav(wav);
    EXPECT_GT(mix->duration(), 0.15);
    EXPECT_NEAR(pitchOf(*mix), 440.0, 15.0) << "volume " << volume;
    loudness[volume] = loudestRms(*mix);
  }
  // The tone was written at about 0.37 of full scale (12000 / 32768 peak).
  EXPECT_GT(loudness[1.0f], 0.15);
  EXPECT_NEAR(loudness[0.25f] / loudness[1.0f], 0.25, 0.04);
}

// RMS of one channel of a stereo recording (0 left, 1 right).
double channelRms(const AudioClip& clip, int channel) {
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < clip.samples.size(); i += 2) {
    sum += (clip.samples[i] / 32768.0) * (clip.samples[i] / 32768.0);
    ++count;
  }
  return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// The world is left-handed: +x is the left of a listener looking down -z, as it is drawn on the
// left of the screen, so a sound there is louder in the left speaker.
TEST(OpenAlWaveWriter, ASoundAtThePlayersLeftIsHeardOnTheLeft) {
  ASSERT_FALSE(kProbeRan);
  TempFolder dir("rb-openal");
  for (float x : {4.0f, -4.0f}) {
    const auto wav = dir.path() / ("side" + std::to_string(x) + ".wav");
    const auto conf = dir.path() / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\nsample-type=int16\nchannels=stereo\n[wave]\nfile=" << wav.string() << "\n";
    const int status = run({self().string()}, {{"ALSOFT_DRIVERS", ""}, {"ALSOFT_CONF", conf.string()}, {kProbeOut, wav.string()},
                                               {kProbeVolume, "1"}, {kProbeSideX, std::to_string(x)}},
                           dir.path() / "probe.log");
    ASSERT_EQ(status, 0) << slurp(dir.path() / "probe.log");
    ClipRef mix = loadWav(wav);
    ASSERT_EQ(mix->channels, 2);
    const double left = channelRms(*mix, 0);
    const double right = channelRms(*mix, 1);
    ASSERT_GT(left + right, 0.01) << "the tone was recorded";
    if (x > 0) EXPECT_GT(left, right * 1.5) << "+x is the listener's left";
    else EXPECT_GT(right, left * 1.5) << "-x is the listener's right";
  }
}

TEST(OpenAlNoDevice, TheGameRunsSilentAndSaysSoOnce) {
  ASSERT_FALSE(kProbeRan);
  TempFolder dir("rb-openal");
  const auto game = self().parent_path() / "ridgeball";
  ASSERT_TRUE(std::filesystem::exists(game)) << game;
  const auto script = dir.path() / "silent.rbs";
  std::ofstream(script) << "sound ui_select\nexpect played ui_select\nprint sounds\n";
  const int status = run({game.string(), "--headless", "--fresh-data-dir", "--audio", "openal", "--script", script.string()},
                         {{"ALSOFT_DRIVERS", "no-such-driver"}, {"ALSOFT_CONF", ""}}, dir.path() / "game.log");
  const std::string log = slurp(dir.path() / "game.log");
  EXPECT_EQ(status, 0) << log;
  const std::regex silent("runs silent");
  EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), silent), std::sregex_iterator()), 1) << log;
  EXPECT_NE(log.find("audio null (no device)"), std::string::npos) << log;
  EXPECT_NE(log.find("1 passed, 0 failed"), std::string::npos) << log;
}

}  // namespace
}  // namespace rb::test

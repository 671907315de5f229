#pragma once
// Turns clips into the sound device's format on a thread of its own: synthesising a clip and
// resampling it (pitch is made by resampling) never holds up a frame. Jobs run in the order they
// were asked for, except that one asked for urgently (a clip about to play) goes first. Work
// starts with Start(), so a game can keep the machine to itself until its first frame is shown.
// Once a clip has no job left, its float samples are let go: the device's copy is what plays.
// Stopping never waits for a clip being made: the thread finishes it on its own and ends.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sprint {

struct DeviceFormat {
  int frequency = AudioClip::kDefaultSampleRate;
  uint16_t format = 0;  // an SDL audio format
  int channels = 2;
  // What the game asks the device for: 16-bit stereo at the clips' rate.
  static DeviceFormat Requested();
};

class SdlClipConverter {
 public:
  struct Result {
    AudioClipPtr clip;
    int pitchKey = 100;              // pitch in hundredths
    bool firstChannel = false;       // pcm holds only the first of the device's channels
    std::vector<unsigned char> pcm;  // in the device's format
    uint32_t bytes = 0;              // pcm's size
    std::string error;               // empty when the conversion worked
  };

  explicit SdlClipConverter(DeviceFormat format);
  ~SdlClipConverter();  // Stop()
  SdlClipConverter(const SdlClipConverter&) = delete;
  SdlClipConverter& operator=(const SdlClipConverter&) = delete;

  // Queues (clip, pitch) unless it is queued or being converted; urgent moves it to the front.
  // firstChannel: only the first of the device's channels is kept (for a 16-bit device at the
  // clip's rate, where every channel carries the same samples).
  void Request(const AudioClipPtr& clip, int pitchKey, bool urgent, bool firstChannel = false);
  void Start();
  // Conversions finished since the last call, in the order they finished.
  std::vector<Result> TakeFinished();
  // Whether nothing is queued or being converted.
  bool Idle() const;
  // Drops the queued jobs. A clip being made is finished by the thread alone, unwaited for, and
  // dropped; one in the device's conversion is waited for. Nothing is done after it.
  void Stop();

  // Samples converted at a time when the rate stays: each output sample depends on its own input
  // sample only, so pieces give the same bytes as the whole clip, without the room the whole
  // clip needs for the conversion's widest step (four times the device's copy for mono 16-bit to
  // stereo: 15 MiB for the menu's music).
  static constexpr size_t kPieceSamples = 16384;
  // The conversion itself, on the calling thread.
  static Result Convert(const AudioClipPtr& clip, int pitchKey, DeviceFormat format,
                        size_t pieceSamples = kPieceSamples, bool firstChannel = false);

 private:
  struct Job {
    AudioClipPtr clip;
    int pitchKey;
    bool firstChannel = false;
    bool Is(const AudioClipPtr& c, int p, bool f) const {
      return clip == c && pitchKey == p && firstChannel == f;
    }
  };
  // What the thread works on: shared with it, so that it can outlive the converter.
  struct State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::vector<Result> finished;
    Job current{};            // being made and converted (clip null when none)
    bool converting = false;  // current is in SDL's conversion
    bool started = false, stopping = false;
    bool QueuedLocked(const AudioClip* clip) const;
  };
  static void Run(const std::shared_ptr<State>& state, DeviceFormat format);
  void StartWorkerLocked();

  const DeviceFormat format_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::thread worker_;
};

}  // namespace sprint

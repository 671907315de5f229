// Event bus throughput: queue a batch of records and deliver them, with one and with ten
// listeners, against a plain std::function list and Boost.Signals2 doing the same deliveries
// (each record allocated, queued, then handed to every listener). Heap allocations are counted
// with a replaced operator new; BM_EventBusRatios reports the speed ratios of the runs above it.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

#include <atomic>
#include <boost/signals2.hpp>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "events/GameEvents.h"
#include "platform/events/EventManager.h"
#include "platform/scene/Engine.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// GCC takes the free() below for a mismatch with the operator new it pairs with; it is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace sprint {
namespace {

constexpr int kBatch = 64;

struct Counter : Behaviour {
  long long sum = 0;
  void OnMoving(const MovingPlayerEvent& e) { sum += e.playerId; }
};

enum Kind { kBus, kFunctionList, kSignals2 };
// Nanoseconds per delivered record of the last run, by kind and listener count.
std::map<std::pair<int, int>, double> gNanosPerRecord;

// Times the loop body by hand as well, so the ratio report can compare runs.
template <class Body>
void Measure(benchmark::State& state, Kind kind, Body&& body) {
  long long records = 0;
  long long allocationsBefore = gAllocations.load();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    body();
    records += kBatch;
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  long long allocations = gAllocations.load() - allocationsBefore;
  double ns = std::chrono::duration<double, std::nano>(elapsed).count();
  if (records > 0) gNanosPerRecord[{kind, static_cast<int>(state.range(0))}] = ns / records;
  state.SetItemsProcessed(records);
  state.counters["allocs_per_record"] =
      records ? static_cast<double>(allocations) / static_cast<double>(records) : 0;
}

void BM_EventBus(benchmark::State& state) {
  Engine engine(bench::BenchConfig());
  EventManager* bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
  std::vector<Counter*> counters;
  for (int i = 0; i < state.range(0); ++i) {
    counters.push_back(GameObject::Create("listener")->AddComponent<Counter>());
    bus->AddListener(counters.back(), &Counter::OnMoving);
  }
  // Warm up: the queue ring and snapshot buffer reach their size.
  for (int i = 0; i < kBatch; ++i) bus->QueueEvent(MovingPlayerEvent(true, i));
  bus->Update();
  Measure(state, kBus, [&] {
    for (int i = 0; i < kBatch; ++i) bus->QueueEvent(MovingPlayerEvent(true, i));
    bus->Update();
  });
  benchmark::DoNotOptimize(counters.front()->sum);
}
BENCHMARK(BM_EventBus)->Arg(1)->Arg(10);

void BM_StdFunctionList(benchmark::State& state) {
  std::vector<long long> sums(state.range(0));
  std::vector<std::function<void(const MovingPlayerEvent&)>> listeners;
  for (auto& sum : sums)
    listeners.emplace_back([&sum](const MovingPlayerEvent& e) { sum += e.playerId; });
  std::vector<std::unique_ptr<GameEvent>> queue;
  queue.reserve(kBatch);
  Measure(state, kFunctionList, [&] {
    for (int i = 0; i < kBatch; ++i) queue.push_back(std::make_unique<MovingPlayerEvent>(true, i));
    for (auto& record : queue) {
      const auto& e = static_cast<const MovingPlayerEvent&>(*record);
      for (auto& listener : listeners) listener(e);
    }
    queue.clear();
  });
  benchmark::DoNotOptimize(sums.front());
}
BENCHMARK(BM_StdFunctionList)->Arg(1)->Arg(10);

void BM_BoostSignals2(benchmark::State& state) {
  std::vector<long long> sums(state.range(0));
  boost::signals2::signal<void(const MovingPlayerEvent&)> signal;
  for (auto& sum : sums) signal.connect([&sum](const MovingPlayerEvent& e) { sum += e.playerId; });
  std::vector<std::unique_ptr<GameEvent>> queue;
  queue.reserve(kBatch);
  Measure(state, kSignals2, [&] {
    for (int i = 0; i < kBatch; ++i) queue.push_back(std::make_unique<MovingPlayerEvent>(true, i));
    for (auto& record : queue) signal(static_cast<const MovingPlayerEvent&>(*record));
    queue.clear();
  });
  benchmark::DoNotOptimize(sums.front());
}
BENCHMARK(BM_BoostSignals2)->Arg(1)->Arg(10);

// Reports bus time over the others' (below 1 means the bus is faster), from the runs above.
void BM_EventBusRatios(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gNanosPerRecord.size());
  for (int listeners : {1, 10}) {
    auto bus = gNanosPerRecord.find({kBus, listeners});
    auto function = gNanosPerRecord.find({kFunctionList, listeners});
    auto signals = gNanosPerRecord.find({kSignals2, listeners});
    if (bus == gNanosPerRecord.end()) continue;
    std::string suffix = "_";
    suffix += std::to_string(listeners);
    suffix += 'L';
    state.counters["bus_ns" + suffix] = bus->second;
    if (function != gNanosPerRecord.end())
      state.counters["bus_over_function" + suffix] = bus->second / function->second;
    if (signals != gNanosPerRecord.end())
      state.counters["bus_over_signals2" + suffix] = bus->second / signals->second;
  }
}
BENCHMARK(BM_EventBusRatios)->Iterations(1);

}  // namespace
}  // namespace sprint

#pragma once

// A curve's runs of samples evaluated for its drawing, handed out in their
// order: on the drawing's own thread as each is asked for, or ahead of the
// drawing on worker threads that share one prepared form of the formula,
// the drawing's thread taking its share whenever it has caught up with them.
// Either way the values, and the fault that ends a run, are those of the
// samples taken in their order, so the curve and its first fault are the
// same.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "chart/CurveSamples.h"
#include "chart/CurveValues.h"

class QThread;

namespace fcalcd {
class PreparedFormula;
}

class CurveRuns {
  public:
    // Runs of `runLength` samples over samples [0, end) of the table, end <=
    // samples.Total(); none beyond samples.Taken() is evaluated. With no
    // workers each run is evaluated when it is asked for. With workers
    // CurvePacing::kWorkersWhenTheyPay, the first run is evaluated when it is
    // asked for, and the rest by the drawing's thread and one worker per
    // other core when the time of its first samples over all of the samples
    // comes to workersPayFrom or more: the workers start then.
    CurveRuns(const std::string& framedFormula, std::uint8_t formulaError,
              const CurveSamples& samples, std::int64_t end, std::int64_t runLength, int workers,
              std::chrono::microseconds workersPayFrom = {});
    // Abandons what is left and waits for the workers.
    ~CurveRuns();
    CurveRuns(const CurveRuns&) = delete;
    CurveRuns& operator=(const CurveRuns&) = delete;

    // The values of the run that begins at sample `first`, once evaluated.
    // goOn is asked first and then every few samples while the run is
    // evaluated here, or every few milliseconds while it is awaited from the
    // workers with none left to take; when it answers false, nothing is
    // returned. Runs are asked for
    // in their order; asking for one lets go of the one before.
    const SampleValues* Await(std::int64_t first, const std::function<bool()>& goOn);

    // The stack a worker is given: what the deepest nesting the engine
    // follows may need, though an evaluation itself does not recurse.
    static const std::size_t kWorkerStack;

  private:
    // Starts `workers` threads that evaluate the runs from nextRun_ on.
    void StartWorkers(int workers);
    // The first run, on the drawing's thread, its first samples timed to
    // decide whether the workers take the rest.
    const SampleValues* FirstRunDeciding(const std::function<bool()>& goOn);
    void Work();
    // Whether the next run not yet taken is near enough to the drawing to be
    // evaluated now. Under the lock.
    bool MayTakeNext() const;
    // Takes that run and evaluates it, the lock let go meanwhile; false when
    // goOn stopped it.
    bool TakeNext(std::unique_lock<std::mutex>& lock, const std::function<bool()>& goOn);
    bool Evaluate(std::int64_t run, SampleValues& out, const std::function<bool()>& goOn) const;

    std::shared_ptr<const fcalcd::PreparedFormula> formula_;
    std::uint8_t formulaError_;
    const CurveSamples& samples_;
    std::int64_t end_;
    std::int64_t runLength_;
    std::int64_t runCount_;
    std::int64_t ahead_ = 0;  // how many runs may be evaluated ahead of the drawing
    bool deciding_;           // whether the first run decides on the workers
    std::chrono::microseconds workersPayFrom_;

    std::mutex mutex_;
    std::condition_variable workToDo_;
    std::condition_variable runDone_;
    std::vector<SampleValues> values_;  // by run
    std::vector<char> done_;            // by run
    std::int64_t nextRun_ = 0;          // the next a worker takes
    std::int64_t awaited_ = 0;          // the run the drawing waits for or draws
    std::atomic<bool> abandoned_ = false;
    std::vector<std::unique_ptr<QThread>> workers_;
};

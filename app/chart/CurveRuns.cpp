#include "chart/CurveRuns.h"

#include <QThread>
#include <algorithm>
#include <chrono>

#include "chart/ChartDrawing.h"
#include "fcalcd.h"

namespace {

// How long the drawing waits for a run before it asks goOn again.
constexpr std::chrono::milliseconds kWaitSlice{5};
constexpr std::size_t kStackBesideNesting = 256 * 1024;

// The runs a curve may draw: those of the samples taken and, when taking one
// faulted, the run that raises that fault.
std::int64_t RunsDrawn(const CurveSamples& samples, std::int64_t end, std::int64_t runLength) {
    const std::int64_t taken = std::min(end, samples.Taken());
    return (taken + runLength - 1) / runLength + (taken < end && taken % runLength == 0 ? 1 : 0);
}

}  // namespace

const std::size_t CurveRuns::kWorkerStack =
    fcalcd::kMaxNesting * fcalcd::PreparedFormula::kPrepareStackPerLevel + kStackBesideNesting;

// The formula is prepared here, on the drawing's thread: preparing it
// recurses as deep as the text nests, evaluating it does not.
CurveRuns::CurveRuns(const std::string& framedFormula, std::uint8_t formulaError,
                     const CurveSamples& samples, std::int64_t end, std::int64_t runLength,
                     int workers, std::chrono::microseconds workersPayFrom)
    : formula_(fcalcd::PreparedFormula::Prepare(framedFormula)),
      formulaError_(formulaError),
      samples_(samples),
      end_(end),
      runLength_(runLength),
      runCount_(RunsDrawn(samples, end, runLength)),
      deciding_(workers == CurvePacing::kWorkersWhenTheyPay && runCount_ > 1),
      workersPayFrom_(workersPayFrom),
      values_(1),
      done_(1, 0) {
    if (workers > 0)
        StartWorkers(workers);
}

void CurveRuns::StartWorkers(int workers) {
    ahead_ = 2 * (std::int64_t{workers} + 1) + 2;
    values_.resize(static_cast<std::size_t>(runCount_));
    done_.assign(values_.size(), 0);
    for (std::int64_t run = 0; run < nextRun_; ++run)
        done_[static_cast<std::size_t>(run)] = 1;
    for (int i = 0; i < workers && nextRun_ + i < runCount_; ++i) {
        workers_.emplace_back(QThread::create([this] { Work(); }));
        workers_.back()->setStackSize(static_cast<unsigned>(kWorkerStack));
        workers_.back()->start();
    }
}

// The time of the first question's samples, or of the whole first run when
// it is shorter, over all of the curve's samples decides; the workers start
// at once, while the drawing's thread ends the first run.
const SampleValues* CurveRuns::FirstRunDeciding(const std::function<bool()>& goOn) {
    deciding_ = false;
    // The drawing's thread evaluates beside the workers, so one core less is
    // given to them.
    const int otherCores = QThread::idealThreadCount() - 1;
    const auto start = std::chrono::steady_clock::now();
    const auto decide = [&](std::int64_t samplesTimed) {
        const auto timed = std::chrono::steady_clock::now() - start;
        if (otherCores > 0 && timed * (runCount_ * runLength_) >= workersPayFrom_ * samplesTimed) {
            nextRun_ = 1;
            StartWorkers(otherCores);
        }
    };
    // goOn is asked before the first sample and after each question's
    // samples.
    int asked = 0;
    const auto decideThenGoOn = [&] {
        if (++asked == 2)
            decide(kSamplesBetweenQuestions);
        return goOn();
    };
    SampleValues first;
    if (!Evaluate(0, first, decideThenGoOn))
        return nullptr;
    // A fault that ends the curve in a short first run leaves nothing to
    // share.
    if (asked < 2 && !first.fault)
        decide(std::max<std::int64_t>(1, static_cast<std::int64_t>(first.values.size())));
    const std::lock_guard lock(mutex_);
    values_.front() = std::move(first);
    return &values_.front();
}

CurveRuns::~CurveRuns() {
    {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    workToDo_.notify_all();
    for (const auto& worker : workers_)
        worker->wait();
}

bool CurveRuns::Evaluate(std::int64_t run, SampleValues& out,
                         const std::function<bool()>& goOn) const {
    const std::int64_t first = run * runLength_;
    const std::int64_t last = std::min({end_, first + runLength_, samples_.Taken()});
    return EvaluateSamples(*formula_, formulaError_, samples_, first, std::max(first, last), out,
                           goOn);
}

bool CurveRuns::MayTakeNext() const { return nextRun_ < runCount_ && nextRun_ < awaited_ + ahead_; }

bool CurveRuns::TakeNext(std::unique_lock<std::mutex>& lock, const std::function<bool()>& goOn) {
    const std::int64_t run = nextRun_++;
    lock.unlock();
    SampleValues values;
    const bool evaluated = Evaluate(run, values, goOn);
    lock.lock();
    if (!evaluated)
        return false;
    values_[static_cast<std::size_t>(run)] = std::move(values);
    done_[static_cast<std::size_t>(run)] = 1;
    runDone_.notify_all();
    return true;
}

void CurveRuns::Work() {
    const auto goOn = [this] { return !abandoned_.load(std::memory_order_relaxed); };
    std::unique_lock lock(mutex_);
    for (;;) {
        workToDo_.wait(lock,
                       [this] { return abandoned_ || nextRun_ >= runCount_ || MayTakeNext(); });
        if (abandoned_ || nextRun_ >= runCount_ || !TakeNext(lock, goOn))
            return;
    }
}

// While the run awaited is still being evaluated, the drawing's thread
// evaluates the next run no one has taken, rather than wait: both cores stay
// busy, and the drawing seldom sleeps on a hand-over.
const SampleValues* CurveRuns::Await(std::int64_t first, const std::function<bool()>& goOn) {
    const std::int64_t run = first / runLength_;
    if (deciding_ && run == 0)
        return FirstRunDeciding(goOn);
    if (workers_.empty())
        return Evaluate(run, values_.front(), goOn) ? &values_.front() : nullptr;
    const auto index = static_cast<std::size_t>(run);
    std::unique_lock lock(mutex_);
    awaited_ = run;
    if (run > 0)
        values_[index - 1] = {};
    workToDo_.notify_all();
    for (;;) {
        lock.unlock();
        if (!goOn())
            return nullptr;
        lock.lock();
        if (done_[index] != 0)
            return &values_[index];
        if (MayTakeNext()) {
            if (!TakeNext(lock, goOn))
                return nullptr;
        } else if (runDone_.wait_for(lock, kWaitSlice, [&] { return done_[index] != 0; })) {
            return &values_[index];
        }
    }
}

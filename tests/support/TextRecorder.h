#pragma once

// Records the texts a canvas writes, for as long as the recorder lives.

#include <vector>

#include "canvas/Canvas.h"

class TextRecorder {
  public:
    explicit TextRecorder(platform::TCanvas& canvas) : canvas_(canvas) {
        canvas_.TextOutObserver = [this](const platform::TextOutCall& call) {
            calls.push_back(call);
        };
    }
    ~TextRecorder() { canvas_.TextOutObserver = nullptr; }
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    std::vector<platform::TextOutCall> calls;  // every TextOut since it was last cleared

  private:
    platform::TCanvas& canvas_;
};

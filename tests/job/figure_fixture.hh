#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "job/emboss.hh"
#include "job/figures.hh"
#include "support/memory_platform.hh"

namespace tenji::testing {

struct Dot {
  float x;
  float y;
  bool operator==(const Dot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Dot& dot) {
  char text[80];
  std::snprintf(text, sizeof text, "(%a, %a) = (%.6f, %.6f)", static_cast<double>(dot.x),
                static_cast<double>(dot.y), static_cast<double>(dot.x),
                static_cast<double>(dot.y));
  return out << text;
}

// A job over the in-memory platform with a serial device (no forced line breaks) and margin 0,
// so that the observer sees every dot at the position the figure gave it.
struct FigureFixture : ::testing::Test {
  FigureFixture()
      : screen(DisplayProfile::Vga480), console{screen, keys, DisplayProfile::Vga480}, file(""),
        document(file, trap), plotter(sink, LayoutForDevice("COM1:9600,N,8,1"), trap),
        job{settings, console, document, plotter, trap,
            [this](float x, float y) { dots.push_back(Dot{x, y}); }} {
    settings.deviceText = "COM1:9600,N,8,1";
  }

  std::string Stream() {
    plotter.Flush();
    return sink.received;
  }

  FigureContext Figures() { return FigureContext{job, masks, firstMask}; }

  // Runs one figure operation and answers the error it reported, if any.
  template <class Draw>
  std::optional<int> ErrorOf(Draw&& draw) {
    try {
      draw();
    } catch (const JobAbandoned& abandoned) {
      return abandoned.report.number;
    }
    return std::nullopt;
  }

  // The observer sees x after the margin squeeze, which even with margin 0 rounds twice
  // (479 - x and back); expected figure positions are compared after the same squeeze.
  static Dot AsObserved(Dot candidate) {
    return Dot{PlaceDot(candidate.x, candidate.y, 0, DisplayProfile::Vga480).squeezedX,
               candidate.y};
  }
  void ExpectDots(const std::vector<Dot>& candidates) {
    ASSERT_EQ(dots.size(), candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
      EXPECT_EQ(dots[i], AsObserved(candidates[i])) << "dot " << i + 1;
  }

  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const Dot& dot : dots) xs.push_back(dot.x);
    return xs;
  }

  ErrorTrap trap = [](const ErrorReport& report) { throw JobAbandoned{report}; };
  JobSettings settings;
  ScreenModel screen;
  ScriptedKeys keys;
  Console console;
  MemoryFile file;
  DocumentChannel document;
  MemorySink sink;
  PlotterChannel plotter;
  JobContext job;
  std::vector<MaskRect> masks;
  std::size_t firstMask = 0;
  std::vector<Dot> dots;
};

}  // namespace tenji::testing

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "job/emboss.hh"
#include "job/figures.hh"
#include "support/memory_platform.hh"

namespace tenji::testing {

// A job over the in-memory platform with a serial device (no forced line breaks) and margin 0,
// so that the observer sees every dot at the position the figure gave it.
struct FigureFixture : ::testing::Test, JobRig {
  FigureFixture() : JobRig("", "COM1:9600,N,8,1"), job(WatchedJob()) {}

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
    return Dot{PlaceDot(candidate.x, candidate.y, 0).squeezedX,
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

  JobContext job;
  std::vector<MaskRect> masks;
  std::size_t firstMask = 0;
};

}  // namespace tenji::testing

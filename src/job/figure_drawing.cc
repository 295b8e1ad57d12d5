#include <type_traits>

#include "job/figures.hh"

namespace tenji {

void DrawFigure(FigureContext& figures, const Figure& figure) {
  std::visit(
      [&](const auto& f) {
        using Kind = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<Kind, DotFigure>) {
          // A single dot answers only to the page area and the masks.
          DashWalk walk = 1;
          FigureDot(figures, static_cast<float>(f.x), static_cast<float>(f.y), 1, walk);
        } else if constexpr (std::is_same_v<Kind, LineFigure>) {
          FigureLine(figures, f.spacing, f.pattern, f.x1, f.y1, f.x2, f.y2);
        } else if constexpr (std::is_same_v<Kind, EllipseFigure>) {
          FigureEllipse(figures, f.spacing, f.pattern, f.centreX, f.centreY, f.semiAxisX,
                        f.semiAxisY);
        } else if constexpr (std::is_same_v<Kind, ParabolaFigure>) {
          FigureParabola(figures, f.spacing, f.pattern, f.vertexX, f.vertexY, f.axisX, f.axisY,
                         f.halfWidth);
        } else if constexpr (std::is_same_v<Kind, TriangleFigure>) {
          FigureTriangle(figures, f.spacing, f.pattern, f.centreX, f.centreY, f.halfWidth,
                         f.halfHeight);
        } else if constexpr (std::is_same_v<Kind, RectangleFigure>) {
          FigureRectangle(figures, f.spacing, f.pattern, f.centreX, f.centreY, f.halfWidth,
                          f.halfHeight);
        }
      },
      figure);
}

}  // namespace tenji

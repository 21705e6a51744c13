/*
 * Writes the label texts at fixed pixel places in three groups, one for each text justification,
 * and sets the drawing colour again at the end.
 */
#include "graphics/graph_labels.h"

namespace graphics {

using G = platform::GraphicsDevice;

void DrawGraphLabels(G& g, const GraphLabels& labels, int colour, int drawColour) {
  g.SetColor(colour);
  g.SetTextJustify(G::kLeftText, G::kCenterText);
  g.OutTextXY(10, 15, labels.top);
  g.OutTextXY(labels.stepWordColumn, 140, "step");
  g.OutTextXY(1, 155, labels.step);
  g.OutTextXY(5, 310, labels.bottom);

  g.SetTextJustify(G::kLeftText, G::kBottomText);
  g.OutTextXY(50, 328, labels.bandStart);
  if (!labels.bandStep.empty()) g.OutTextXY(labels.bandStepColumn, 328, labels.bandStep);
  // Still bottom-justified, so the heading ends at row 9, just above the plot's top row 10.
  if (!labels.heading.empty()) g.OutTextXY(280, 9, labels.heading);

  g.SetTextJustify(G::kRightText, G::kBottomText);
  g.OutTextXY(635, 328, labels.bandEnd);
  g.SetColor(drawColour);
}

}  // namespace graphics

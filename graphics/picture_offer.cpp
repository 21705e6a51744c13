/*
 * Repeats the question under a graph until the answer is S or D.
 */
#include "graphics/picture_offer.h"

#include "console/prompt_help.h"

namespace graphics {

void OfferPicture(Display& display, GraphAnnotator& annotator, const std::string& prompt,
                  const std::function<void()>& savePicture) {
  char answer = 0;
  do {
    display.ClearStatusLine();
    // Saved between clearing the strip and writing the prompt, so the question stays out of the
    // image; saving on each turn also takes in text added by T.
    display.SaveGraph();
    display.ShowStatus(prompt);
    {
      console::Console& c = display.Console();
      answer = c.AskChoice(c.Description().help.graphOffer, "TSD");
    }
    display.ClearStatusLine();
    if (answer == 'S') {
      savePicture();
    } else if (answer == 'T') {
      annotator.AnnotateGraph();
    }
  } while (answer != 'S' && answer != 'D');
}

}  // namespace graphics

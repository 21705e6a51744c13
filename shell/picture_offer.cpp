/*
 * Connects a session's display, annotator and picture file to the graphics offer, which gets the
 * saving step as a callback.
 */
#include "shell/picture_offer.h"

#include "console/file_picker.h"
#include "graphics/picture_offer.h"

namespace shell {

void OfferPicture(Shell& s, const std::string& usedKinds, const std::function<void()>& redrawLabels,
                  const KeptPictureName& kept) {
  const std::string prompt(s.console.Description().pictureOfferText);
  graphics::OfferPicture(s.display, s.annotator, prompt, [&] {
    // The kept name is put in the file state before saving and read back afterwards, so a name
    // changed by SavePicture reaches the program's own store.
    if (kept.read) s.files.pictureFileName = kept.read();
    s.pictures.SavePicture(console::ChooseRules{usedKinds, false}, redrawLabels);
    if (kept.write) kept.write(s.files.pictureFileName);
  });
}

}  // namespace shell

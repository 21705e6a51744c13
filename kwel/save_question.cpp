/*
 * Repeats the key prompt until Y or N, saves on Y, and clears the prompt line.
 */
#include "kwel/save_question.h"

#include "console/prompt_help.h"
#include "kwel/session.h"

namespace kwel {

void AskSaveOnDisk(Session& s) {
  console::Console& c = s.console;
  c.Write("Save on the disk ? ");
  char key = 0;
  {
    // The inner block ends the life of keys before SaveCircuit puts its own questions.
    const console::PromptKeys keys(c, c.Description().help.saveQuestion, "YN");
    do {
      key = c.ReadUpperKey();
    } while (key != 'Y' && key != 'N');
  }
  if (key == 'Y') {
    c.GotoXY(1, c.WhereY());
    c.DelLine();
    s.circuitFile.SaveCircuit();
  }
  c.GotoXY(1, c.WhereY());
  c.DelLine();
}

}  // namespace kwel

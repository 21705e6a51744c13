/*
 * Holds, as constant data, what adapts the shared console and graphics routines to this program:
 * the help text of each prompt, and one description with labels, field behaviour and graph-screen
 * geometry that carries those texts in its help member. The help texts only describe keys; the
 * accepted ones are passed separately, as \"123\" is for the time unit, so both must change
 * together. The byte E6 is the micro sign. Before an F it is written in octal, \346, because F is
 * a hex digit and \xE6F would be read as one longer escape.
 */
#include "kwel/kwel_description.h"

namespace kwel {

namespace {

// The keys of the prompts: a line per key, the keys and what they do apart by a tab.
constexpr console::HelpTexts kKwelHelp{
    .inputChoice = {"Input from keyboard or disk ?",
                    "K\ttype a new circuit at the keyboard\n"
                    "D\tload a circuit file (*.KWE) of this folder\n"},
    .mainMenu = {"Main menu: Numeric / Graphic / Change / List / Quit",
                 "N\tthe node voltages at one time t, as a table\n"
                 "G\tthe two scope nodes against time, as a graph\n"
                 "C\tchange an element, the nodes or the circuit file\n"
                 "L\tthe circuit as a listing file (NAME.KW0 ... NAME.KW9)\n"
                 "Q\tend the program\n"},
    .changeMenu = {"Change menu (C at the main menu)",
                   "a kind's letter\tits elements: one again, one more, or 0 removes one\n"
                   "N or U\tthe reference node and the scope nodes\n"
                   "F or S\tanother circuit file, the graph settings kept\n"
                   "K\tno change (the save question follows)\n"},
    .kinds = {"Used elements : E",
              "E R C L M O T I D\tadd that kind (M brings L with it)\n"
              "Enter\tdone\n"},
    .unitChoice = {"Time in ns (1), \xE6s (2), ms (3)",
                   "1\tns: capacitances in pF, inductances in \xE6H\n"
                   "2\t\xE6s: nF and mH\n"
                   "3\tms: \346F and H\n"},
    .goOnCorrect = {"* * * Go on / Correct",
                    "G\tgo on\n"
                    "C\tcorrect: type it again\n"},
    .elementNumber = {"Which element (?)",
                      "1, 2, ...\tthat element, typed again\n"
                      "the next number\tone element more\n"
                      "0\tremove one (which is asked)\n"
                      "Enter or Esc\tno change\n"},
    .removalNumber = {"Remove (?)",
                      "1, 2, ...\tremove that element\n"
                      "Enter or Esc\tremove none\n"},
    .saveQuestion = {"Save on the disk ?",
                     "Y\tsave the circuit in a file (its name is asked)\n"
                     "N\tgo on without saving\n"},
    .keepName = {"The name in use ? [Y/N]",
                 "Y\tkeep the name shown\n"
                 "N\tanother name: type it, or pick it from the list\n"},
    .fileName = {"File:",
                 "a letter or digit\tstarts the name (8 characters at most)\n"
                 "Up\tpick a listed file with the arrow keys\n"},
    .nameEntry = {"A file name",
                  "letters, digits\tthe name, in capitals (the 8th ends it)\n"
                  "Backspace\tthe last character off\n"
                  "Enter or .\tdone (the extension is added)\n"},
    .picker = {"Picking a file",
               "Up Down Left Right\tmove the highlight over the names\n"
               "Enter\ttake the highlighted name\n"
               "PgDn\tback to typing a name\n"},
    .numberField = {"A number",
                    "digits . - E\tthe number, such as 12, -0.5 or 2.2E-9\n"
                    "Backspace\tthe last character off\n"
                    "Enter\tdone; a value the field does not take sounds\n"
                    "\ta low tone and is typed again\n"},
    .digitField = {"A number typed digit by digit",
                   "digits\tthe number (after the last digit it ends by itself)\n"
                   "Backspace\tthe last digit off\n"
                   "Enter\tdone; alone, it keeps the number shown\n"},
    .graphGoOn = {"Go on / Correct",
                  "G\tgo on: the curves are drawn\n"
                  "any other key\tthe settings again\n"},
    .clearOldGraph = {"* *  To clear old graph ?  * *",
                      "Y\ta new graph, its settings asked\n"
                      "N\tthe new curves over the old graph, in the next colour\n"},
    .stopDialogue = {"Change max. iteration difference",
                     "1 or 2 digits\tthe new limit in mV (Enter after one), the run goes on\n"
                     "Enter or Esc\tstop the run\n"},
    .graphOffer = {"Text / Save on disk / Don't save",
                   "T\twrite text into the graph\n"
                   "S\tsave the graph as a picture file (*.OBR)\n"
                   "D\tdon't save: back to the menu\n"},
    .pictureName = {"The picture's name ? (Y/N)",
                    "Y\twrite the picture under this name\n"
                    "N\ttype another name\n"},
    .annotation = {"Text in a graph (T after a graph)",
                   "characters\twritten at the cursor, which moves on\n"
                   "Alt-M, Alt-O\t\xE6, \xEA\n"
                   "Backspace\terases the cell, the cursor goes back\n"
                   "Up Down Left\tmove the cursor\n"
                   "Right, F1 ...\tevery other extended key moves it right\n"
                   "Esc\tend\n"},
};

}  // namespace

// The header's extern declaration gives this constant external linkage; without that include a
// namespace-level const would stay private to its source file. Designated initializers must keep
// the order in which the members are declared, so a new setting goes in at its declared place, not
// at the end. In savedAreas the count has to match the rectangles listed: the first ends at row
// 150 and the second starts at 151, so together they cover rows 9 to 311 without saving a row
// twice. Both span columns 100 to 635.
const console::ProgramDescription kKwelDescription{
    .memoryMessage = " Insufficient memory. Remove all residen programs! ",
    .noFileText = "   There is no file *.",
    .fileNamePrompt = "File: ",
    .saveLabel = "File: ",
    .loadLabel = "File: ",
    .notOnDiskText = " is not on the disk. ",
    .picturesHeading = "These pictures are on the disk :",
    .pictureNamePrompt = "The name for file with picture :  ",
    .pictureSavingText = "< picture is saving... >",
    .pictureOfferText = "Text / Save on disk / Don't save",
    // A fresh circuit holds only the supply's kind letter.
    .noFileRule = {.freshKinds = "E", .needsChangeFile = true},
    .choiceToneHz = 700,
    .goOnCorrectTone = false,
    .extraCapital = -1,
    // The field start stays where it was marked, so every line field ends six
    // columns on; equal nodes of a pair are typed again from column 10.
    .fields = {.movesFieldStart = false,
               .markScrollsLastRow = true,
               .fixedShiftAfterField = 3,
               .markEachNode = false,
               .keptSecondNodeShift = -3,
               .blankRefusedNode = false,
               .pairScrollsLastRow = false,
               .pairRetypeFieldColumn = 7,
               .skipAfterPair = true},
    .vgaMediumMode = true,
    .adapterColoursAfterLoad = false,
    // The graph area with rows 9 and 311, where voltages beyond the range are
    // drawn, split at row 150.
    .savedAreas = {.count = 2, .rects = {{{100, 9, 635, 150}, {100, 151, 635, 311}}}, .lastBottom480 = 0},
    .fill = {},
    .restoreBackground = -1,
    .status = {.height = 12, .fullWidth = true, .pastCentre = 0, .textX = 347, .textRaise = 7, .clearsFirst = true},
    .annotation = {.left = 101,
                   .bottom = 303,
                   .startX = 357,
                   .statusHelp = "\xBA  \xE6: <ALT-M> \xBA  \xEA: <ALT-O> \xBA  clear: <BS> \xBA  end: <ESC> \xBA"},
    .pictureStatusRecolours = false,
    .pictureRows = 335,
    .pictureRows480 = 335,
    .help = kKwelHelp,
};

}  // namespace kwel

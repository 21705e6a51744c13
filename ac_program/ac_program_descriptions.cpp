/*
 * Holds the constant data in which the PUXAN and ZEPIN programs differ at the console: prompt
 * wording, key help, tones, screen areas and picture sizes. Help for prompts common to both is
 * defined once and put into each program's help table, and each table goes into that program's
 * description. A change to a shared entry therefore shows in both programs, while the wording in
 * the tables and descriptions can be changed for one alone. The designated initializers must keep
 * the order in which the members are declared.
 */
#include "ac_program/ac_program_descriptions.h"

#include "platform/machine/graphics_device/graphics_device.h"

namespace ac_program {

namespace {

using platform::GraphicsDevice;

// The field start moves with the cursor; each node of a pair is marked on its own,
// a refused one blanked, and equal nodes are typed again where the pair began.
constexpr console::FieldStyle kAcFields{.movesFieldStart = true,
                                        .markScrollsLastRow = false,
                                        .fixedShiftAfterField = -1,
                                        .markEachNode = true,
                                        .keptSecondNodeShift = -2,
                                        .blankRefusedNode = true,
                                        .pairScrollsLastRow = true,
                                        .pairRetypeFieldColumn = 0,
                                        .skipAfterPair = false};

// No kinds entered yet, or the Change-File command.
constexpr console::NoFileRule kAcNoFileRule{.freshKinds = "", .needsChangeFile = false};

// The keys of the prompts both programs share: a line per key, the keys and what
// they do apart by a tab.
constexpr console::PromptHelp kKinds{"Used elements :",
                                     "R C L M V O T I\tadd that kind (M brings L with it)\n"
                                     "Enter\tdone, after one kind at least\n"};
// The units go together: Hz with \346F, kHz with nF and MHz with pF each multiply to 1E-6 S, and
// Hz with H, kHz with mH and MHz with \xE6H each to 1 ohm. The first micro sign is written in
// octal because a hex escape takes in every hex digit after it, so \xE6F would be read as one too
// large character. H is no hex digit, so \xE6H can stand as it is.
constexpr console::PromptHelp kUnitChoice{"Reference frequency in MHz, kHz or Hz ?",
                                          "H\tHz: capacitances in \346F, inductances in H\n"
                                          "K\tkHz: nF and mH\n"
                                          "M\tMHz: pF and \xE6H\n"};
// Belongs to the question that ends the entry of nodes and reference frequency. The similar
// question before a curve is drawn has an entry of its own, graphGoOn, because its answers lead
// elsewhere.
constexpr console::PromptHelp kGoOnCorrect{"* * * Go on / Correct",
                                           "G\tgo on\n"
                                           "C\tcorrect: type it again\n"};
// Here the number removes an element, whereas at the element choice the same number means typing
// that element again; 0 at that choice is what leads to this prompt.
constexpr console::PromptHelp kRemovalNumber{"To be removed (?)", "1, 2, ...\tremove that element\n"};
// The full wording of the question comes from AcEntryTexts::saveQuestion and is set per program,
// so this shared title gives only its outer words.
constexpr console::PromptHelp kSaveQuestion{"Save ... disk ?",
                                            "Y\tsave the circuit in a file (its name is asked)\n"
                                            "N\tgo on without saving\n"};
// The first of the file-name prompts: Y ends the matter with the name shown, N goes on to the
// choice between typing a name and picking one.
constexpr console::PromptHelp kKeepName{"The name in use ? [Y/N]",
                                        "Y\tkeep the name shown\n"
                                        "N\tanother name: type it, or pick it from the list\n"};
// The key pressed here already counts: a letter or digit becomes the first character of the name,
// with kNameEntry describing the rest, while Up moves to the list that kPicker describes.
constexpr console::PromptHelp kFileName{"Name of the file",
                                        "a letter or digit\tstarts the name (8 characters at most)\n"
                                        "Up\tpick a listed file with the arrow keys\n"};
// The name has at most 8 characters and the extension is not typed, so a full name needs no Enter:
// the 8th character closes the field. Shorter names are ended by Enter or by the point.
constexpr console::PromptHelp kNameEntry{"A file name",
                                         "letters, digits\tthe name, in capitals (the 8th ends it)\n"
                                         "Backspace\tthe last character off\n"
                                         "Enter or .\tdone (the extension is added)\n"};
// PgDn is the way back from the list to typing, so a user who opened it with Up is not bound to
// take a listed name.
constexpr console::PromptHelp kPicker{"Picking a file",
                                      "Up Down Left Right\tmove the highlight over the names\n"
                                      "Enter\ttake the highlighted name\n"
                                      "PgDn\tback to typing a name\n"};
// The last line starts with a tab and so has an empty key part: its text carries on the
// explanation of Enter from the line above. Longer explanations can be broken in the same way.
constexpr console::PromptHelp kNumberField{"A number",
                                           "digits . - E\tthe number, such as 12, -0.5 or 2.2E-9\n"
                                           "Backspace\tthe last character off\n"
                                           "Enter\tdone; a value the field does not take sounds\n"
                                           "\ta low tone and is typed again\n"};
// Unlike the general number field, this one closes by itself once its last digit is in, so in a
// field of two digits 12 needs no Enter but 7 does. Enter without a digit leaves the shown value
// as it was.
constexpr console::PromptHelp kDigitField{"A number typed digit by digit",
                                          "digits\tthe number (after the last digit it ends by itself)\n"
                                          "Backspace\tthe last digit off\n"
                                          "Enter\tdone; alone, it keeps the number shown\n"};
// Follows S at the graph offer; it concerns the picture file, not the circuit file, whose name has
// its own prompts above.
constexpr console::PromptHelp kPictureName{"The picture's name ? (Y/N)",
                                           "Y\twrite the picture under this name\n"
                                           "N\ttype another name\n"};
// The title repeats pictureOfferText, which is the same in both descriptions; when the prompt is
// reworded, this title has to be changed with it.
constexpr console::PromptHelp kGraphOffer{"Text / Save to disk / Don't save",
                                          "T\twrite text into the graph\n"
                                          "S\tsave the graph as a picture file (*.OBR)\n"
                                          "D\tdon't save: back to the menu\n"};
// Right has no line of its own because it is handled like the other extended keys. The hex escapes
// are followed by a comma and by a backslash, neither of which can be read as a further hex digit.
constexpr console::PromptHelp kAnnotation{"Text in a graph (T after a graph)",
                                          "characters\twritten at the cursor, which moves on\n"
                                          "Alt-M, Alt-O\t\xE6, \xEA\n"
                                          "Backspace\terases the cell, the cursor goes back\n"
                                          "Up Down Left\tmove the cursor\n"
                                          "Right, F1 ...\tevery other extended key moves it right\n"
                                          "Esc\tend\n"};

// Some lines here restate behaviour fixed elsewhere and must be kept in step with it: *.PUX is the
// extension set by SetAcCircuitFile, and PU0 to PU9 are the ten names that kListingCounterLimit
// allows. At the element choice Enter and Esc are both given as no change, which holds only while
// AcEntryTexts::enterRepeatsChoice is false for this program. The stopDialogue entry is left
// empty.
constexpr console::HelpTexts kPuxanHelp{
    .inputChoice = {"Input from keyboard or disku ?",
                    "K\ttype a new circuit at the keyboard\n"
                    "D\tload a circuit file (*.PUX) of this folder\n"},
    .mainMenu = {"Main menu: Numeric / U graph / P graph / Change / List / Quit",
                 "N\ty-parameters, Yin, Yout and the gains at one frequency\n"
                 "U\tthe voltage gain over a band, as a graph\n"
                 "P\tthe power gain over a band, as a graph\n"
                 "C\tchange an element, Rg and Rl, the nodes or the file\n"
                 "L\tthe circuit as a listing file (NAME.PU0 ... NAME.PU9)\n"
                 "Q\tend the program\n"},
    .changeMenu = {"Change menu (C at the main menu)",
                   "a kind's letter\tits elements: one again, one more, or 0 removes one\n"
                   "E\tthe terminating resistances Rg and Rl\n"
                   "N\tthe input and output node pairs\n"
                   "F\tanother circuit file, the graph settings kept\n"
                   "Q\tback to the menu, no change\n"},
    .kinds = kKinds,
    .unitChoice = kUnitChoice,
    .goOnCorrect = kGoOnCorrect,
    .elementNumber = {"Which element (?)",
                      "1, 2, ...\tthat element, typed again\n"
                      "the next number\tone element more\n"
                      "0\tremove one (which is asked)\n"
                      "Enter or Esc\tno change\n"},
    .removalNumber = kRemovalNumber,
    .saveQuestion = kSaveQuestion,
    .keepName = kKeepName,
    .fileName = kFileName,
    .nameEntry = kNameEntry,
    .picker = kPicker,
    .numberField = kNumberField,
    .digitField = kDigitField,
    .graphGoOn = {"Go on  /  Correct",
                  "G\tgo on: the curve is drawn\n"
                  "C\tthe settings again\n"},
    .clearOldGraph = {"* * Clear this graph ? * *",
                      "Y\ta new graph, its settings asked\n"
                      "N\tthe new curve over this graph, in the next colour\n"},
    .stopDialogue = {},
    .graphOffer = kGraphOffer,
    .pictureName = kPictureName,
    .annotation = kAnnotation,
};

constexpr console::HelpTexts kZepinHelp{
    .inputChoice = {"Input from keybord or disk ?",
                    "K\ttype a new circuit at the keyboard\n"
                    "D\tload a circuit file (*.PUX) of this folder\n"},
    .mainMenu = {"Main menu: Input admittance / Output admittance / Change / List / Quit",
                 "I\tthe input admittance's locus on the chart\n"
                 "O\tthe output admittance's locus on the chart\n"
                 "C\tchange an element, Rg and Rl, the nodes or the file\n"
                 "L\tthe circuit as a listing file (NAME.PU0 ... NAME.PU9)\n"
                 "Q\tend the program\n"},
    .changeMenu = {"Change menu (C at the main menu)",
                   "a kind's letter\tits elements: one again, one more, or 0 removes one\n"
                   "E\tTerm. resistance: Rg and Rl\n"
                   "N\tthe input and output node pairs\n"
                   "F\tanother circuit file, the chart settings kept\n"
                   "Q\tback to the menu, no change\n"},
    .kinds = kKinds,
    .unitChoice = kUnitChoice,
    .goOnCorrect = kGoOnCorrect,
    .elementNumber = {"Which element (?)",
                      "1, 2, ...\tthat element, typed again\n"
                      "the next number\tone element more\n"
                      "0\tremove one (which is asked)\n"
                      "Enter\tthe number chosen last time again\n"
                      "Esc\tno change\n"},
    .removalNumber = kRemovalNumber,
    .saveQuestion = kSaveQuestion,
    .keepName = kKeepName,
    .fileName = kFileName,
    .nameEntry = kNameEntry,
    .picker = kPicker,
    .numberField = kNumberField,
    .digitField = kDigitField,
    .graphGoOn = {},
    .clearOldGraph = {"* * To clear old graph ? * *",
                      "Y\ta new chart, its settings asked\n"
                      "N\tthe new locus over the old chart, dotted, in the next colour\n"},
    .stopDialogue = {},
    .graphOffer = kGraphOffer,
    .pictureName = kPictureName,
    .annotation = kAnnotation,
};

// Each hex escape is followed by a blank, a colon or the end of the string. Without the blanks the
// c of \"clear\" or the e of \"end\" would be read as one more hex digit of the \xBA before it.
constexpr const char* kStatusHelp = "\xBA  \xE6: <ALT-M> \xBA  \xEA: <ALT-O> \xBA  clear: <BS> \xBA  end: <ESC> \xBA";

}  // namespace

// The two saved areas meet without gap or overlap: rows 9 to 150 are 142 and rows 151 to 311 are
// 161, together the 303 rows from 9 to 311. If the split row moves, the bottom of the first and
// the top of the second must move together, and count must match the rectangles given. Both
// picture heights are 335, so a picture has the same number of rows whichever of the two applies,
// and the saved areas end above that limit.
const console::ProgramDescription kPuxanDescription{
    .memoryMessage = " Insufficient memory. Remove all residen programs! ",
    .noFileText = "   There is no file  *.",
    .fileNamePrompt = "Name of the file : ",
    .saveLabel = "Name: ",
    .loadLabel = "Name: ",
    .notOnDiskText = " is not on disk. ",
    .picturesHeading = "These pictures are on the disk :",
    .pictureNamePrompt = "The name for file with picture :  ",
    .pictureSavingText = "< picture is saving... >",
    .pictureOfferText = "Text / Save to disk / Don't save",
    .noFileRule = kAcNoFileRule,
    .choiceToneHz = 550,
    .goOnCorrectTone = true,
    .extraCapital = -1,
    .fields = kAcFields,
    .vgaMediumMode = true,
    .adapterColoursAfterLoad = true,
    // The graph area with rows 9 and 311, where a curve's values beyond the gain
    // range are drawn and the frame ends, split at row 150.
    .savedAreas = {.count = 2, .rects = {{{100, 9, 635, 150}, {100, 151, 635, 311}}}, .lastBottom480 = 0},
    .fill = {.set = true, .pattern = GraphicsDevice::kLightBackSlashFill, .colour = 14},
    .restoreBackground = -1,
    .status = {.height = 8, .fullWidth = true, .pastCentre = 0, .textX = 350, .textRaise = 4, .clearsFirst = false},
    .annotation = {.left = 101, .bottom = 303, .startX = 357, .statusHelp = kStatusHelp},
    .pictureStatusRecolours = false,
    .pictureRows = 335,
    .pictureRows480 = 335,
    .help = kPuxanHelp,
};

// The chart keeps the VGA's 480-line mode; its graph screen saves three areas, the
// last reaching lower in that mode, and its status strip ends past the centre.
const console::ProgramDescription kZepinDescription{
    .memoryMessage = " Insufficient memory. Remove all resident programs! ",
    .noFileText = "   There is no file *.",
    .fileNamePrompt = "Name of the file: ",
    .saveLabel = "Name of file: ",
    .loadLabel = "Name: ",
    .notOnDiskText = " is not on disk. ",
    .picturesHeading = "These pictures are on disk :",
    .pictureNamePrompt = "Name of the file containing the picture :  ",
    .pictureSavingText = "< picture is storing >",
    .pictureOfferText = "Text / Save to disk / Don't save",
    .noFileRule = kAcNoFileRule,
    .choiceToneHz = 900,
    .goOnCorrectTone = true,
    .extraCapital = 157,  // the code-page character of the chart's menu
    .fields = kAcFields,
    .vgaMediumMode = false,
    .adapterColoursAfterLoad = true,
    .savedAreas = {.count = 3,
                   .rects = {{{0, 0, 639, 100}, {211, 101, 639, 220}, {211, 221, 639, 375}}},
                   .lastBottom480 = 475},
    .fill = {.set = true, .pattern = GraphicsDevice::kSolidFill, .colour = 7},
    .restoreBackground = 7,
    .status = {.height = 10, .fullWidth = false, .pastCentre = 50, .textX = 227, .textRaise = 3, .clearsFirst = false},
    .annotation = {.left = 253, .bottom = 333, .startX = 517, .statusHelp = ""},
    .pictureStatusRecolours = true,
    .pictureRows = 342,
    .pictureRows480 = 461,
    .help = kZepinHelp,
};

}  // namespace ac_program

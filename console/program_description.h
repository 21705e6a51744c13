// What the shared console and graphics routines need to know of the program they
// serve: its texts, its tone, how its field entry places the cursor, the geometry of
// its graph screen and the picture size.  Each program hands one of these to its
// console; the routines read the values and never ask which program is running.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace console {

// How the entry fields of a program move the cursor and the remembered field.
struct FieldStyle {
  // GotoField and MarkAndSkip move the remembered field start along with the cursor
  // (false: only the cursor moves, the field start stays).
  bool movesFieldStart = false;
  // MarkField on the last row scrolls the screen a line and marks the row above.
  bool markScrollsLastRow = false;
  // The shift every line field ends at after acceptance; -1: the field's own shift.
  int fixedShiftAfterField = -1;
  // Node pairs: MarkField before each node is typed.
  bool markEachNode = false;
  // Node pairs: the shift at which a second node kept with Enter is shown again.
  int keptSecondNodeShift = -3;
  // Node pairs: a refused node is blanked with five spaces (false: to the line's end).
  bool blankRefusedNode = false;
  // Node pairs: a pair begun on the last row first scrolls the screen a line.
  bool pairScrollsLastRow = false;
  // Node pairs: the field column from which equal nodes are typed again; 0: the
  // place where the pair began.
  int pairRetypeFieldColumn = 0;
  // Node pairs: after the pair, the cursor moves on four columns past it and marks.
  bool skipAfterPair = false;
};

// When the file chooser finds no file, it returns without asking for a name if the
// used kinds are `freshKinds` (a circuit with nothing entered yet) and — with
// `needsChangeFile` — also the Change-File command runs, or — without it — either.
struct NoFileRule {
  std::string_view freshKinds;
  bool needsChangeFile = false;
};

struct ScreenRect {
  int x1, y1, x2, y2;
};

// The parts of the graph screen saved on the way to the text screen and put back.
struct SavedAreas {
  int count = 0;
  std::array<ScreenRect, 3> rects{};
  // The bottom of the last area in the 480-line mode; 0: as in the other modes.
  int lastBottom480 = 0;
};

// The one-line status strip under a graph.
struct StatusStrip {
  int height = 0;          // the strip runs from GetMaxY() - height to GetMaxY()
  bool fullWidth = true;   // to the right edge; otherwise to the centre + pastCentre
  int pastCentre = 0;
  int textX = 0;           // the centre of the message
  int textRaise = 0;       // the message's centre line is GetMaxY() - textRaise
  bool clearsFirst = false;  // ShowStatus clears the strip before writing
};

// The fill of a graph screen's bars, set once when graphics start.
struct FillStyle {
  bool set = false;
  int pattern = 0;
  int colour = 0;
};

// The annotation editor's area and help.
struct AnnotationStyle {
  int left = 0;
  int bottom = 0;
  int startX = 0;
  // The help shown on the status strip; empty: a list of the keys at the screen's
  // left side, cleared when the editor ends.
  std::string_view statusHelp;
};

// The keys one prompt takes and what they do, for the help window that F1 opens
// there and for --help.  `keys` holds a line per key or group of keys, each the keys,
// a tab and what they do, each ended by a line end; texts in the program's code page.
struct PromptHelp {
  std::string_view title;
  std::string_view keys;
  bool empty() const { return keys.empty(); }
};

// The help of every kind of prompt the program has; a prompt the program lacks
// stays empty.
struct HelpTexts {
  PromptHelp inputChoice;  // keyboard or disk, after the banner
  PromptHelp mainMenu;
  PromptHelp changeMenu;
  PromptHelp kinds;       // the element kinds in use, typed as letters
  PromptHelp unitChoice;  // the circuit's time or frequency unit
  PromptHelp goOnCorrect;
  PromptHelp elementNumber;  // which element of a kind a Change edits
  PromptHelp removalNumber;  // which element a Change removes
  PromptHelp saveQuestion;
  PromptHelp keepName;     // the file chooser's question after the name in use
  PromptHelp fileName;     // the chooser's name prompt, before a key
  PromptHelp nameEntry;    // a file name being typed
  PromptHelp picker;       // the highlight over the listed files
  PromptHelp numberField;  // a number typed as a line
  PromptHelp digitField;   // a node number or a count typed digit by digit
  PromptHelp graphGoOn;    // under the frame or grid of a new graph
  PromptHelp clearOldGraph;
  PromptHelp stopDialogue;  // a key pressed during a run of iterated time points
  PromptHelp graphOffer;    // text, save or don't save after a graph
  PromptHelp pictureName;   // the picture chooser's question after the name in use
  // The annotation editor's keys, for --help only: there F1 moves the cursor as
  // every extended key but the arrows does.
  PromptHelp annotation;
};

struct ProgramDescription {
  // Texts.
  std::string_view memoryMessage;   // the start-up message when memory is short
  std::string_view noFileText;      // the chooser's "There is no file" line before the extension
  std::string_view fileNamePrompt;  // the chooser's name prompt
  std::string_view saveLabel;       // the name line after a save's choice
  std::string_view loadLabel;       // the name line after a load's choice
  std::string_view notOnDiskText;   // after " File NAME" when a chosen file is missing
  std::string_view picturesHeading;  // above the list of picture files
  std::string_view pictureNamePrompt;
  std::string_view pictureSavingText;  // the status line while a picture is written
  std::string_view pictureOfferText;   // the status line's choices under a finished graph
  NoFileRule noFileRule;
  // Tones and keys.
  int choiceToneHz = 0;
  bool goOnCorrectTone = false;  // "Go on / Correct" sounds the choice tone first
  // The capital-letter rule of menu lines: 'A'..'Z', and this code too; -1: none.
  int extraCapital = -1;
  FieldStyle fields;
  // Screens.
  bool vgaMediumMode = false;  // a VGA runs in 640x350 instead of its 480-line mode
  bool adapterColoursAfterLoad = false;  // a loaded circuit takes the adapter's colours
  SavedAreas savedAreas;
  FillStyle fill;
  int restoreBackground = -1;  // the background colour set before the graph is put back; -1: none
  StatusStrip status;
  AnnotationStyle annotation;
  bool pictureStatusRecolours = false;  // the drawing colour is set again before the saving text
  int pictureRows = 0;
  int pictureRows480 = 0;  // in the 480-line mode
  HelpTexts help;
};

}  // namespace console

#include "kwel/program_description.h"

namespace kwel {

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
};

}  // namespace kwel

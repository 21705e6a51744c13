#include "ac/console/program_descriptions.h"

#include "platform/graphics_device.h"

namespace ac {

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

constexpr const char* kStatusHelp = "\xBA  \xE6: <ALT-M> \xBA  \xEA: <ALT-O> \xBA  clear: <BS> \xBA  end: <ESC> \xBA";

}  // namespace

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
};

}  // namespace ac

// Test fixture for the layer check: nothing here may be reported, although
// "views/draw.h" is named in a comment and in a string.
#include "model/scene.h"
#include "ui/screen.h"
#include "platform/machine.h"
// #include "views/draw.h"
const char* name = "#include \"views/draw.h\"";

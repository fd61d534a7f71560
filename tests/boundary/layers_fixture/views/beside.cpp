// Test fixture for the layer check: line 4 includes a folder beside.
#include "model/scene.h"
#include "ui/screen.h"
#include "pov/writer.h"
#include "platform/vga.h"

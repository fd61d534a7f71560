// Test fixture for the layer check: line 2 includes a folder above.
#include "model/scene.h"
#include "ui/screen.h"
#include <vector>

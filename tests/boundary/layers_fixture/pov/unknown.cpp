// Test fixture for the layer check: line 3 includes a folder that is no layer.
#include "model/scene.h"
#include "tests/support/modeller_test.h"

// The parameter operations of the animation page: the active shape's
// animated values carried over a range of frames from the current one.
//
// Each works on `shape` from frame `start` (the current frame, whose values
// the scene holds) to frame `end`, draws the shape in the view area after
// every change (draw_shape when recording, which refreshes its bbox before
// the frame is written; draw_shape_plain for a preview) and shows each
// frame's counter. `record` false is a preview: no frame file is written.
// All of them end with the start frame's values back in the scene.
#pragma once

#include <string>

#include "animation/parameters.h"

namespace views {
struct Workspace;
}

namespace animation {

// The shape's present parameters (those of `mask`), its colour_index with
// any colour bit, and always its `hidden`, copied into frames start..end.
void duplicate_parameters(views::Workspace& m, ParameterMask mask, int shape, int start, int end, bool record);

// The parameters of `mask` carried in equal steps from the start frame's
// values to the end frame's: floats in float steps, rotations in whole
// steps truncated toward zero, a scale never below 0.0001. The end frame
// gets the last running values.
void morph_parameters(views::Workspace& m, ParameterMask mask, int shape, int start, int end, bool record);

// An effect file (a path as the TXT directory, a backslash and the name):
// frame start + l gets, for each bit of the file's own mask, the shape's
// present value plus coefficient x the value of line l (a scale's value is
// a change of the shape's half extent; a rotation is truncated). 1, or -1
// when the file cannot be opened or is no effect file (nothing changed).
int apply_effect_file(views::Workspace& m, const std::string& path, int shape, int start, int end, float coefficient,
                      bool record);

// A value file: the one number of line l applied to every parameter of both
// `mask` and the file's mask in frame start + l, by the effect's rules,
// after "Continue ?" and with a pause of 500 ms per frame. 1 (also when the
// user does not continue), or -1 as for the effect.
int apply_value_file(views::Workspace& m, ParameterMask mask, const std::string& path, int shape, int start, int end,
                     float coefficient, bool record);

// Line 1 is "VEXA_EFFECT" or "VEXA_VALUE": line 2 goes on the status line
// and the answer is 1; otherwise -1 after the message and a wait.
int check_parameter_file(views::Workspace& m, const std::string& path);

}  // namespace animation

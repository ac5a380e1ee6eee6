// if, else and while: logical ifs that jump past their part when false,
// with labelled continue lines as the targets.
#pragma once

namespace ratfor {

struct Context;

/// Writes "if(.not.(condition))goto label" with the condition from the input.
void put_if_not_goto(Context& cx, int label);
/// Writes the test of an if; stores its first label in `current_label`.
void begin_if(Context& cx, int& current_label);
/// Writes the jump over the else part and the start of it, for the if of label L.
void begin_else(Context& cx, int label);
/// Writes the test at the top of a while; stores its label in `current_label`.
void begin_while(Context& cx, int& current_label);
/// Writes the jump back and the exit of the while of label L.
void end_while(Context& cx, int label);

}  // namespace ratfor

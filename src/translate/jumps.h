// break, next and return: unconditional jumps, after which a goto that could
// never be reached is left out.
#pragma once

namespace ratfor {

struct Context;
struct StatementStack;

/// Writes the goto of a break or next (`kind`), counting enclosing loops.
void translate_break_next(Context& cx, const StatementStack& stack, int kind);
/// Writes the assignment of the returned value, if any, and "return".
void translate_return(Context& cx);

}  // namespace ratfor

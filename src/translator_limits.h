// The translator's limits in one place: the sizes of its buffers and stacks
// and the range of its generated labels. The stages take their sizes from
// here, and the generators of valid sources for the benchmark and the tests
// read them here, so that what they write stays inside them.
#pragma once

namespace ratfor::limits {

/// The first generated label; a user's five-digit label beginning with its
/// first two digits draws a warning.
constexpr int kFirstLabel = 23000;
/// The last label; a run that needs more ends.
constexpr int kLastLabel = 99999;
/// Entries of the statement stack, the bottom marker included: 99 open statements.
constexpr int kStatementEntries = 100;
/// Bytes that the increments of the open for statements share.
constexpr int kForIncrementBytes = 200;
/// Bytes of a replacement text with its terminator: 199 characters.
constexpr int kDefinitionSize = 200;
/// Bytes of a statement token with its terminator: words and numbers hold
/// 130 characters, quoted strings 131.
constexpr int kTokenSize = 132;
/// Bytes of the names after function and include and in string declarations.
constexpr int kNameSize = 64;
/// Characters the push-back stack holds.
constexpr int kPushbackSize = 300;
/// The deepest include level: the main source and 6 include files are open at most.
constexpr int kMaxIncludeLevel = 6;
/// The last column of an output line.
constexpr int kLastColumn = 72;

}  // namespace ratfor::limits

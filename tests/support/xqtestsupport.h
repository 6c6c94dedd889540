// The test-support kit: helpers that any test of the tree may use, all in
// namespace XqTest.
//
// Use: link the target and include this header (or one of those below).
//   nc_add_gtest(mylib_test SOURCES a_test.cpp LIBS mylib nc_test_support)
//   #include "xqtestsupport.h"
//
// xqtestcapture.h  XqTest::XqMessageCapture: the messages a test makes the
//                  process report, as records (level, text) and as the text
//                  that reaches standard error; every check of messages or of
//                  what is printed on standard error goes through it.
//                    XqMessageCapture capture;
//                    RunSomething();
//                    EXPECT_EQ(capture.lines, std::vector<std::string>{"..."});
//                    EXPECT_EQ(capture.Text(), "Warning: ...\n");
//                  XqTest::XqQuietMessages: the handler held at the fatal
//                  level while alive (checks run on random input);
//                  XqTest::XqQuietTest, the fixture that holds it (and the
//                  handler lenient) during each test.
// xqtestfiles.h    MakeTempDir (removed at the end of the run), WriteFile,
//                  ReadFile, SourcePath and ReadSourceFile (files of the
//                  source tree), RunProgram (a program in a child process,
//                  with its exit status, standard output and error).
// xqtestmutate.h   MutateRecordText, MutateRecordBytes: random edits of text
//                  and binary record files; RandomRecordBytes and
//                  AppendRandomPieces: random input; HexBytes: a failing
//                  input printed; for the seeded fuzz tests.
//
// xqtestallocwatch.h (object library nc_test_allocwatch, linked on its own):
//                  the largest single allocation while watching, for fuzz
//                  tests that bound what a length field may make a reader
//                  allocate.
// xqtestmol.h      molecules: Read/Write (SMILES), AtomAt/BondAt/BondBetween
//                  by index, ShuffleAtoms, Chain and Build (atom by atom, with
//                  coordinates), Coords, Collect/Indices over iterators,
//                  ConstPred.
//
// Helpers of one test folder only (a lexer driver, a SMARTS expression
// printer) stay beside that folder's tests, in namespace XqTest as well.
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTSUPPORT_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTSUPPORT_H

#include "xqtestcapture.h"
#include "xqtestfiles.h"
#include "xqtestmol.h"
#include "xqtestmutate.h"

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTSUPPORT_H

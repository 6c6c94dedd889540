/*
 * Feeds one block of bytes to the grid, query-molecule and expression readers, and writes back
 * what each read produced. Every reader starts again at the first byte with an object of its own,
 * so a failure in one does not depend on what another read. Only the read statuses are judged: the
 * first one out of range ends the run and becomes the returned message, while the written bytes
 * are dropped. The seed builder goes the other way and writes small valid records with the
 * standard handler, for the tests to cut and mutate.
 */
#include "query_grid_fuzz_checks.h"

#include "binary_test_util.h"

#include <memory>

#include "xqchem/xqbgridrecords.h"
#include "xqchem/xqbqueryrecords.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolhandle.h"
#include "xqchem/xqsmarts.h"
#include "xqchem/xqsubsearch.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace XqTest {

namespace {

using XqSystem::XqBinaryIOHandler;

XqBinaryIOHandler& Standard() { return StandardXqBHandler(); }

// Reads every record of the bytes into one object of type T, writing
// whatever was read again after each record.
template <class T, class Write>
bool ReadAll(const std::uint8_t* data, std::size_t size, XqBinaryIOHandler& h, T& object,
             Write write) {
  XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
  // The limit of 16 records bounds the work on an input made of many tiny records. The same object
  // takes them all, so a later record is read over what earlier ones left.
  for (int i = 0; i < 16 && is.good(); ++i) {
    const int status = XqSystem::XqBReadTypedObject<T>(is, object, h);
    if (!XqBStatusInRange(status)) return false;
    XqPlatform::xqosstream os;
    write(os, object);
    // Tested only after the write, so an object that a failed read left partly filled goes through
    // the writer too.
    if (status != 0) break;
  }
  return true;
}

template <class G>
bool CheckGrid(const std::uint8_t* data, std::size_t size, XqBinaryIOHandler& h) {
  G grid;
  return ReadAll(data, size, h, grid, [&](XqPlatform::xqosstream& os, const G& g) {
    XqSystem::XqBWriteTypedObject<G>(os, g, h);
  });
}

std::string CheckWith(const std::uint8_t* data, std::size_t size, XqBinaryIOHandler& h) {
  if (!CheckGrid<XqSystem::XqGrid<int>>(data, size, h)) return "int grid status out of range";
  if (!CheckGrid<XqSystem::XqGrid<float>>(data, size, h)) return "float grid status out of range";
  if (!CheckGrid<XqSystem::XqMultiGrid<int>>(data, size, h))
    return "int multi-grid status out of range";
  if (!CheckGrid<XqSystem::XqMultiGrid<float>>(data, size, h))
    return "float multi-grid status out of range";

  XqChem::XqQMol query;
  // The read fills the molecule behind the handle, and the write goes through the handle itself,
  // which is why the lambda ignores its second argument.
  if (!ReadAll(data, size, h, *query, [&](XqPlatform::xqosstream& os, const XqChem::XqQMolBase&) {
        XqSystem::XqBWriteTypedObject<XqChem::XqQMol>(os, query, h);
      }))
    return "query status out of range";

  {
    XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
    for (int i = 0; i < 16 && is.good(); ++i) {
      XqChem::XqExprBase* expr = nullptr;
      const int status = XqSystem::XqBReadTypedObject<XqChem::XqExprBase*>(is, expr, h);
      // Takes ownership before the status is tested, so the early return below frees the
      // expression as well.
      std::unique_ptr<XqChem::XqExprBase> owned(expr);
      if (!XqBStatusInRange(status)) return "expression status out of range";
      // A status of 0 can come without an expression, for example when an unhandled record was
      // passed over.
      if (owned) {
        XqPlatform::xqosstream os;
        XqSystem::XqBWriteTypedObject<XqChem::XqExprBase>(os, *owned, h);
      }
      if (status != 0) break;
    }
  }
  {
    // The expressions record over a query that already has its atoms.
    XqChem::XqQMol small;
    XqChem::XqReadSmartsInto(*small, "C(=O)N");
    XqPlatform::xqisstream is(reinterpret_cast<const char*>(data), size, false);
    // Called directly, the reader takes the input as a bare payload, with no tag or length in
    // front. The query has 3 atoms and 2 bonds, so up to 5 expressions find a place.
    const int status = XqChem::XqQMolExprReadFxn().Read(is, *small, size, h);
    if (!XqBStatusInRange(status)) return "expressions status out of range";
    XqPlatform::xqosstream os;
    XqSystem::XqBWriteTypedObject<XqChem::XqQMol>(os, small, h);
  }
  return "";
}

// Multi-grids must have their number of grids set by the caller, since the calls here are those
// that all the grid types share.
template <class G>
std::string WriteGrid(G& grid) {
  grid.SetDimensions(3, 2, 1);
  grid.SetTitle("grid");
  grid.SetMidpoint(1.0f, 2.0f, 3.0f);
  grid.SetSpacing(0.25f);
  grid.SetData(XqSystem::XqTagIdFor("note"), std::string("n"));
  XqPlatform::xqosstream os;
  XqSystem::XqBWriteTypedObject<G>(os, grid, Standard());
  return os.str();
}

}  // namespace

std::string CheckQueryGridReaders(const std::uint8_t* data, std::size_t size) {
  const unsigned saved = XqSystem::XqGlobalErrorHandler.GetLevel();
  // Set here and not in CheckWith, whose early returns would each have to restore the level.
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::string failure = CheckWith(data, size, Standard());
  // Runs only if the first pass found nothing; the message does not tell which handler was in use.
  if (failure.empty()) failure = CheckWith(data, size, TorsionKeepingXqBHandler());
  XqSystem::XqGlobalErrorHandler.SetLevel(saved);
  return failure;
}

// Gives 11 seeds: 4 grids, 6 queries and 1 expression stream. The fuzz test asserts that count and
// picks seeds by position, so adding one changes both.
std::vector<std::string> QueryGridSeedFiles() {
  const unsigned saved = XqSystem::XqGlobalErrorHandler.GetLevel();
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  std::vector<std::string> out;
  {
    XqSystem::XqGrid<int> grid;
    out.push_back(WriteGrid(grid));
    XqSystem::XqGrid<float> floats;
    out.push_back(WriteGrid(floats));
    XqSystem::XqMultiGrid<int> multi;
    multi.SetNumGrids(2);
    out.push_back(WriteGrid(multi));
    XqSystem::XqFixedMultiGrid<float> fixed;
    fixed.SetNumGrids(3);
    out.push_back(WriteGrid(fixed));
  }
  for (const char* smarts : {"[C;R]-[N+]=O", "c1ccc([OH])cc1", "[#6;X3,X4]~[!#1;!#6]",
                             "[13C@H](F)(Cl)Br", "*~[!*,O]C", "C/C=C/[Cl,Br]"}) {
    XqChem::XqQMol q;
    XqChem::XqReadSmartsInto(*q, smarts);
    q->SetTitle(smarts);
    XqPlatform::xqosstream os;
    XqSystem::XqBWriteTypedObject<XqChem::XqQMol>(os, q, Standard());
    out.push_back(os.str());
  }
  {
    // Reaches the two longer payload forms: 1000 is stored as a marker byte and four value bytes,
    // "abc" as a length byte and three letters.
    XqChem::XqOrExpr tree(
        new XqChem::XqAndExpr(new XqChem::XqIntTypeExpr(1000), new XqChem::XqStringTypeExpr("abc")),
        new XqChem::XqNotExpr(new XqChem::XqConstExpr()));
    XqPlatform::xqosstream os;
    XqSystem::XqBWriteTypedObject<XqChem::XqExprBase>(os, tree, Standard());
    // A recursive pattern is not written; its record, as a file may hold
    // it, is the type byte alone.
    XqSystem::XqBWriteRecord(os, "XqExprBase", std::string(1, '\x15'));
    // This seed holds two records: the tree reads with status 0, so the loop goes on to the lone
    // type byte, whose status 1 ends it.
    out.push_back(os.str());
  }
  XqSystem::XqGlobalErrorHandler.SetLevel(saved);
  return out;
}

}  // namespace XqTest

// The residue record and its place in an atom's generic data.
#include "xqchem/xqresidue.h"

#include <cstring>
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqbase.h"

namespace XqChem {

namespace {

// Keeps a residue record in an atom's generic data under a single tag, and compares, copies and
// removes such records. The functions that look up, store and delete share the tag, so a record
// stored by one is found by the others. Hydrogens take theirs from the heavy atom they are bonded
// to: XqCopyResidueToHydrogens gets the count, and XqNameResidueHydrogens copies the record and
// builds the names.
constexpr unsigned kResidueTag = 35;

// Formyl groups name the hydrogen of their carbon "H1".
bool IsFormylResidue(const std::string& name) {
  return name.size() >= 3 && name.compare(0, 3, "FOR") == 0;
}

}  // namespace

bool XqResidue::DiffersFromDefault() const {
  return m_name != "UNL" || m_occupancy != 1.0f || m_bFactor != 0.0f || m_residueNumber != 1 ||
         m_serialNumber != 0 || m_modelNumber != 0 || m_fragmentNumber != 0 ||
         m_auxiliaryNumber != 0 || m_alternateLocation != ' ' || m_chainId != ' ' ||
         m_insertCode != ' ' || m_hetAtom;
}

// Fields that belong to a single atom, such as serial number, occupancy and alternate location,
// are left out, so two alternate positions of one atom count as the same residue.
bool XqSameResidue(const XqResidue& a, const XqResidue& b) {
  return a.GetModelNumber() == b.GetModelNumber() && a.GetChainId() == b.GetChainId() &&
         a.GetFragmentNumber() == b.GetFragmentNumber() &&
         a.GetResidueNumber() == b.GetResidueNumber() && a.GetInsertCode() == b.GetInsertCode() &&
         a.GetName() == b.GetName();
}

bool XqSameChain(const XqResidue& a, const XqResidue& b) {
  return a.GetModelNumber() == b.GetModelNumber() && a.GetChainId() == b.GetChainId();
}

bool XqAtomHasResidue(const XqAtomBase& atom) { return atom.HasData(kResidueTag); }

const XqResidue& XqAtomResidue(const XqAtomBase& atom) {
  return atom.GetData<XqResidue>(kResidueTag);
}

bool XqStoreAtomResidue(XqAtomBase& atom, const XqResidue& residue) {
  return atom.SetDataT(kResidueTag, residue);
}

bool XqRemoveAtomResidue(XqAtomBase& atom) {
  return atom.DeleteData(kResidueTag);
}

bool XqMolHasResidues(const XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (XqAtomHasResidue(a)) return true;
  return false;
}

void XqRemoveMolResidues(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) XqRemoveAtomResidue(a);
}

// Builds four-column names from the heavy atom's third and fourth characters: " CA " with two
// hydrogens gives "1HA " and "2HA ", with one " HA ". The count is passed in because the first
// name already depends on whether more follow.
void XqNameResidueHydrogens(XqAtomBase& heavy, unsigned count) {
  const XqResidue record = XqAtomResidue(heavy);
  char s1 = ' ';
  char s2 = ' ';
  const char* name = heavy.GetName();
  // A missing or shorter name leaves both suffix characters blank, as in " H  ".
  if (name && std::strlen(name) >= 4) {
    if (std::strncmp(name, " C  ", 4) == 0) {
      s1 = IsFormylResidue(record.GetName()) ? '1' : '\'';
    } else {
      s1 = name[2];
      s2 = name[3];
    }
  }
  unsigned n = 0;
  for (XqBondBase& bond : XqBondsOf(heavy)) {
    XqAtomBase* h = bond.GetNbr(&heavy);
    if (!h || !h->IsHydrogen()) continue;
    ++n;
    XqResidue copy = record;
    const XqResidue& own = XqAtomResidue(*h);
    // Values the hydrogen already has win over the heavy atom's, unless they are the defaults.
    // They are read before the store below replaces the record they come from.
    if (own.GetOccupancy() != 1.0f) copy.SetOccupancy(own.GetOccupancy());
    if (own.GetBFactor() != 0.0f) copy.SetBFactor(own.GetBFactor());
    if (own.GetSerialNumber() != 0) copy.SetSerialNumber(own.GetSerialNumber());
    XqStoreAtomResidue(*h, copy);
    char hname[5];
    // The digit wraps at ten, so a tenth hydrogen would get '0'.
    hname[0] = count < 2 ? ' ' : static_cast<char>('0' + n % 10);
    hname[1] = h->GetIsotope() == 2 ? 'D' : h->GetIsotope() == 3 ? 'T' : 'H';
    hname[2] = s1;
    hname[3] = s2;
    hname[4] = '\0';
    h->SetName(hname);
  }
}

void XqCopyResidueToHydrogens(XqAtomBase& heavy) {
  if (heavy.IsHydrogen()) return;
  const unsigned count = heavy.GetTotalHydrogenCount();
  if (count != 0) XqNameResidueHydrogens(heavy, count);
}

}  // namespace XqChem

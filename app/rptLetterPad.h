#pragma once
// The letter pad: a blank letterhead of the open company (name, address and phones at the
// top, "Ref No. :" and "Dated:" under a rule, a rule at the foot of each page).

#include "platform/report/Report.h"

struct CompanyRecord;

namespace rptLetterPad {

// The design in twips; the company lines stay empty until Fill.
void LayOut(Report& rpt);
// The company's lines: name; address, district and state; office and, when given, residence
// phone.
void Fill(Report& rpt, const CompanyRecord& company);
// "Phone: (O) <office>" and ", (R) <residence>" when there is one.
QString PhoneLine(const CompanyRecord& company);
QString AddressLine(const CompanyRecord& company);

}

#pragma once
// The open company's name and address lines as the printed reports head them. The company
// record lives with the main window (app/), which core does not link, so the application
// hands core a source once at start-up:
//
//     SetCompanyHeadingSource([] {
//         return CompanyHeading { CurrentCompany.strCompName, CurrentCompany.strAddress,
//                                 CurrentCompany.strDistrict };
//     });

#include <QString>
#include <functional>

struct CompanyHeading {
    QString strCompName;
    QString strAddress;
    QString strDistrict;
    QString strPhoneOff; // office and residence phones, for the slips that print them
    QString strPhoneResi;
    QString strVAT; // the VAT number the sale bills print

    // The trimmed name.
    QString nameLine() const;
    // The trimmed address, ", " and the trimmed district (", " stays when either is blank).
    QString addressLine() const;
};

void SetCompanyHeadingSource(std::function<CompanyHeading()> source);
// The open company's heading; empty texts when no source was set.
CompanyHeading CurrentCompanyHeading();

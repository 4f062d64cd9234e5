/*
 * Builds report heading lines from a company record fetched through a replaceable callback.
 */
#include "core/CompanyHeading.h"

#include "platform/runtime/vb.h"

namespace {
std::function<CompanyHeading()>& headingSource()
{
    static std::function<CompanyHeading()> source;
    return source;
}
}

QString CompanyHeading::nameLine() const { return vb::trim(strCompName); }

QString CompanyHeading::addressLine() const
{
    return vb::trim(strAddress) + QStringLiteral(", ") + vb::trim(strDistrict);
}

void SetCompanyHeadingSource(std::function<CompanyHeading()> source) { headingSource() = std::move(source); }

CompanyHeading CurrentCompanyHeading()
{
    const auto& source = headingSource();
    // The source is called afresh each time and nothing is cached, so a change of company shows in
    // the next heading.
    return source ? source() : CompanyHeading {};
}

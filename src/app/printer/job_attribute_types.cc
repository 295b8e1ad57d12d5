#include "app/printer/job_attribute_types.hh"

#include "app/printer/printer_job_request.hh"

namespace tenji {

std::string WrongAttributeType(pappl_job_t* job) {
  struct Kind {
    const char* name;
    ipp_tag_t tag;
    const char* wanted;
  };
  static constexpr Kind kKinds[] = {{kMarginAttribute, IPP_TAG_INTEGER, "an integer"},
                                    {kPenAttribute, IPP_TAG_KEYWORD, "a keyword"},
                                    {kIndentAttribute, IPP_TAG_KEYWORD, "a keyword"},
                                    {kLineLayoutAttribute, IPP_TAG_KEYWORD, "a keyword"}};
  for (const Kind& kind : kKinds) {
    ipp_attribute_t* attr = papplJobGetAttribute(job, kind.name);
    if (attr == nullptr) continue;
    const ipp_tag_t tag = ippGetValueTag(attr);
    if (tag == kind.tag || tag == IPP_TAG_NAME || tag == IPP_TAG_NAMELANG) continue;
    char value[256];
    ippAttributeString(attr, value, sizeof(value));
    return std::string(kind.name) + ": " + kind.wanted + " (got the " +
           ippTagString(tag) + " \"" + value + "\")";
  }
  return {};
}

}  // namespace tenji

/*
 * Splits decimal text after its last 18 digits into two words and turns the pair back into text or
 * a bit length. Digits joins the words again, and both text forms work on its result. GetIndex
 * halves the pair instead, and _BoxNum leaves the lookup to BoxNumManager.
 */
#include "framework/util/BigData.h"

#include <charconv>

#include "framework/util/BoxNumManager.h"

namespace {

int64_t ParsePart(std::string_view s) {
    // Surrounding white space is accepted as the number parser does.
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // from_chars takes no leading plus; "+-5" keeps its plus and so gives 0.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Trailing characters and overflow both give 0, not a partial number.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
    return v;
}

std::string ToText(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

BigData::BigData(std::string_view v) {
    if (v.size() > 18) {
        _Value1 = ParsePart(v.substr(0, v.size() - 18));
        _Value2 = ParsePart(v.substr(v.size() - 18));
    } else {
        _Value1 = 0;
        _Value2 = ParsePart(v);
    }
}

std::string BigData::Digits() const {
    std::string low = ToText(_Value2);
    if (_Value1 >= 1) {
        // Restores lost zeros: words 1 and 42 need sixteen between them.
        if (low.size() < 18) low.insert(0, 18 - low.size(), '0');
        return ToText(_Value1) + low;
    }
    return low;
}

std::string BigData::ToLongNum(bool hasSign) const {
    std::string s = Digits();
    if (!hasSign) return s;
    for (size_t pos = s.size(); pos > 3; pos -= 3) s.insert(pos - 3, 1, ',');
    return s;
}

std::string BigData::ToShortNum() const {
    static const char* const kSuffix[] = {"", "K", "M", "B", "T", "Q", "Qi", "Sx", "Sp", "Oc"};
    std::string s = Digits();
    size_t group = s.empty() ? 0 : (s.size() - 1) / 3;
    // Past the last suffix the head just grows, as in "1,234Oc".
    if (group > 9) group = 9;
    if (group == 0) return s;
    std::string head = s.substr(0, s.size() - group * 3);
    return BigData(head).ToLongNum(true) + kSuffix[group];
}

int32_t BigData::GetIndex() const {
    int64_t v1 = _Value1, v2 = _Value2;
    int32_t count = 0;
    do {
        ++count;
        int64_t carry = v1 % 2;
        v1 /= 2;
        // An odd high word passes down half of 10^18.
        v2 = carry * 500000000000000000LL + v2 / 2;
    } while (v1 != 0 || v2 != 0);
    return count;
}

std::string BigData::_BoxNum() const { return BoxNumManager::GetValue(*this); }

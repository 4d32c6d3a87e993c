#include "win32/Locale.h"

#include <langinfo.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

struct Category {
    int category;
    int mask;
    const char* name;
};

// The categories a thread locale carries, in the order composite names list them.
constexpr Category kCategories[] = {
    {LC_CTYPE, LC_CTYPE_MASK, "LC_CTYPE"},          {LC_NUMERIC, LC_NUMERIC_MASK, "LC_NUMERIC"},
    {LC_TIME, LC_TIME_MASK, "LC_TIME"},             {LC_COLLATE, LC_COLLATE_MASK, "LC_COLLATE"},
    {LC_MONETARY, LC_MONETARY_MASK, "LC_MONETARY"}, {LC_MESSAGES, LC_MESSAGES_MASK, "LC_MESSAGES"},
};

int maskOf(int category) {
    if (category == LC_ALL) {
        return LC_ALL_MASK;
    }
    for (const Category& entry : kCategories) {
        if (entry.category == category) {
            return entry.mask;
        }
    }
    return 0;
}

// The locale a thread chose with setThreadLocale; given back when the thread ends.
struct ThreadLocale {
    locale_t chosen = static_cast<locale_t>(nullptr);
    std::string answer;

    ~ThreadLocale() {
        if (chosen != static_cast<locale_t>(nullptr)) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(chosen);
        }
    }
};

thread_local ThreadLocale t_threadLocale;

std::string categoryName(int category) {
    if (t_threadLocale.chosen != static_cast<locale_t>(nullptr)) {
        return nl_langinfo_l(NL_LOCALE_NAME(category), t_threadLocale.chosen);
    }
    const char* global = setlocale(category, nullptr);
    return global != nullptr ? global : "C";
}

std::string currentName(int category) {
    if (category != LC_ALL) {
        return categoryName(category);
    }
    std::string composite;
    bool uniform = true;
    const std::string first = categoryName(kCategories[0].category);
    for (const Category& entry : kCategories) {
        const std::string name = categoryName(entry.category);
        uniform = uniform && name == first;
        composite += std::string(composite.empty() ? "" : ";") + entry.name + "=" + name;
    }
    return uniform ? first : composite;
}

// A locale with the "C" conventions in every category; made once and kept for the process.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

int GetLocaleInfo(LCID /*locale*/, LCTYPE type, LPSTR data, int size) {
    if (type != LOCALE_SDECIMAL && type != LOCALE_SLIST) {
        return 0;
    }
    std::string decimal = ".";
    if (const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
        user != static_cast<locale_t>(nullptr)) {
        const char* radix = nl_langinfo_l(RADIXCHAR, user);
        if (radix != nullptr && *radix != '\0') {
            decimal = radix;
        }
        freelocale(user);
    }
    const std::string text = type == LOCALE_SDECIMAL ? decimal : (decimal == "," ? ";" : ",");
    const int needed = static_cast<int>(text.size()) + 1;
    if (size == 0) {
        return needed;
    }
    if (data == nullptr || size < needed) {
        return 0;
    }
    std::memcpy(data, text.c_str(), static_cast<std::size_t>(needed));
    return needed;
}

namespace {

// `locale` with the categories of `mask` set to `name`; `locale` is used up either way (it may be null
// when every category changes). Null when the name is unknown.
locale_t withCategories(locale_t locale, int mask, const char* name) {
    if (mask == LC_ALL_MASK && locale != static_cast<locale_t>(nullptr)) {
        // A change of every category needs no base, and glibc does not take over a base it does not use.
        freelocale(locale);
        locale = static_cast<locale_t>(nullptr);
    }
    const locale_t changed = newlocale(mask, name, locale);
    if (changed == static_cast<locale_t>(nullptr) && locale != static_cast<locale_t>(nullptr)) {
        freelocale(locale);
    }
    return changed;
}

// The thread's locale with `name` applied to `category`; a composite name as currentName writes it
// ("LC_CTYPE=de_DE.UTF-8;LC_NUMERIC=C;...") sets each category it lists.
locale_t changedLocale(int category, const char* name) {
    locale_t locale = duplocale(t_threadLocale.chosen != static_cast<locale_t>(nullptr) ? t_threadLocale.chosen
                                                                                         : LC_GLOBAL_LOCALE);
    if (locale == static_cast<locale_t>(nullptr)) {
        return locale;
    }
    std::string_view parts(name);
    if (category != LC_ALL || parts.find('=') == std::string_view::npos) {
        return withCategories(locale, maskOf(category), name);
    }
    while (!parts.empty() && locale != static_cast<locale_t>(nullptr)) {
        const std::string_view part = parts.substr(0, parts.find(';'));
        parts.remove_prefix(part.size() < parts.size() ? part.size() + 1 : parts.size());
        const std::size_t equals = part.find('=');
        const Category* entry = nullptr;
        for (const Category& known : kCategories) {
            if (part.substr(0, equals) == known.name) {
                entry = &known;
            }
        }
        if (entry == nullptr || equals == std::string_view::npos) {
            freelocale(locale);
            return static_cast<locale_t>(nullptr);
        }
        locale = withCategories(locale, entry->mask, std::string(part.substr(equals + 1)).c_str());
    }
    return locale;
}

bool sameCategories(locale_t a, locale_t b) {
    for (const Category& entry : kCategories) {
        if (std::strcmp(nl_langinfo_l(NL_LOCALE_NAME(entry.category), a), nl_langinfo_l(NL_LOCALE_NAME(entry.category), b)) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

const char* setThreadLocale(int category, const char* name) {
    if (maskOf(category) == 0) {
        return nullptr;
    }
    if (name != nullptr) {
        const locale_t changed = changedLocale(category, name);
        if (changed == static_cast<locale_t>(nullptr)) {
            return nullptr;
        }
        if (t_threadLocale.chosen != static_cast<locale_t>(nullptr) && sameCategories(changed, t_threadLocale.chosen)) {
            // The thread keeps the locale it has: code that saved it from uselocale to put it back later
            // (a scope of its own) must not find it freed.
            freelocale(changed);
        } else {
            if (t_threadLocale.chosen != static_cast<locale_t>(nullptr)) {
                freelocale(t_threadLocale.chosen);
            }
            t_threadLocale.chosen = changed;
        }
        uselocale(t_threadLocale.chosen);
    }
    t_threadLocale.answer = currentName(category);
    return t_threadLocale.answer.c_str();
}

CNumericLocaleScope::CNumericLocaleScope() : CNumericLocaleScope("C") {}

CNumericLocaleScope::CNumericLocaleScope(const char* name)
    : m_previous(uselocale(static_cast<locale_t>(nullptr))),
      m_scope(static_cast<locale_t>(nullptr)),
      m_previousWasThreadLocale(m_previous == LC_GLOBAL_LOCALE || m_previous == t_threadLocale.chosen) {
    if (const locale_t base = duplocale(m_previous); base != static_cast<locale_t>(nullptr)) {
        m_scope = newlocale(LC_NUMERIC_MASK, name, base);
        if (m_scope == static_cast<locale_t>(nullptr)) {
            freelocale(base);
        }
    }
    uselocale(m_scope != static_cast<locale_t>(nullptr) ? m_scope : cLocale());
}

CNumericLocaleScope::~CNumericLocaleScope() {
    // Unless an outer scope was in force, go back to the locale the thread has chosen by now: it may have
    // chosen another one inside the scope, and the one it had before is then gone.
    if (m_previousWasThreadLocale) {
        uselocale(t_threadLocale.chosen != static_cast<locale_t>(nullptr) ? t_threadLocale.chosen : LC_GLOBAL_LOCALE);
    } else {
        uselocale(m_previous);
    }
    if (m_scope != static_cast<locale_t>(nullptr)) {
        freelocale(m_scope);
    }
}

std::string formatInCLocale(const char* format, ...) {
    const CNumericLocaleScope scope;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

double parseDoubleInCLocale(const char* text, char** end) {
    if (text == nullptr) {
        if (end != nullptr) {
            *end = nullptr;
        }
        return 0.0;
    }
    return strtod_l(text, end, cLocale());
}

int scanInCLocale(const char* text, const char* format, ...) {
    if (text == nullptr) {
        return EOF;
    }
    const CNumericLocaleScope scope;
    va_list args;
    va_start(args, format);
    const int result = std::vsscanf(text, format, args);
    va_end(args);
    return result;
}

#!/usr/bin/env python3
"""Whether a text can still become a number when characters are typed anywhere into it, found by brute
force: every way of inserting up to three characters is tried against a regular expression of a complete
number. Gives the expectations of platform/grid/tests/NumberEntryTest.cpp.

    python3 tools/number_entry/can_become_number.py
"""
import itertools
import re


def complete_number(separator, decimals, leading_signs, exponent):
    sep = re.escape(separator)
    fraction = r'\d*' if decimals < 0 else r'\d{0,%d}' % decimals
    if decimals == 0:
        mantissa = r'\d+'
    else:
        mantissa = r'(\d+(%s%s)?|%s%s)' % (sep, fraction, sep, fraction.replace('*', '+').replace('{0,', '{1,'))
    signs = '[%s]?' % re.escape(leading_signs) if leading_signs else ''
    tail = r'([eE][+-]?\d+)?' if exponent else ''
    return re.compile('^%s%s%s$' % (signs, mantissa, tail))


def can_become(text, separator, decimals, leading_signs, exponent, most=3):
    pattern = complete_number(separator, decimals, leading_signs, exponent)
    alphabet = ['1', separator, 'e', '-', '+']
    candidates = {text}
    for _ in range(most + 1):
        if any(pattern.match(c) for c in candidates):
            return True
        candidates = {c[:i] + a + c[i:] for c in candidates for i in range(len(c) + 1) for a in alphabet}
    return False


# (text, separator, decimals, leading signs, exponent)
CASES = [
    ('', '.', -1, '', False), ('12', '.', -1, '', False), ('1.', '.', -1, '', False), ('.5', '.', -1, '', False),
    ('.', '.', -1, '', False), ('1.2.3', '.', -1, '', False), ('12a', '.', -1, '', False), ('-5', '.', -1, '', False),
    ('-5', '.', -1, '-', False), ('+5', '.', -1, '-', False), ('+5', '.', -1, '+-', False), ('5-', '.', -1, '-', False),
    ('--5', '.', -1, '+-', False), ('-.', '.', -1, '-', False), ('1.23', '.', 2, '', False), ('1.234', '.', 2, '', False),
    ('12', '.', 0, '', False), ('1.', '.', 0, '', False), ('1,5', ',', 1, '', False), ('1.5', ',', 1, '', False),
    ('1e5', '.', -1, '', False), ('1e5', '.', -1, '', True), ('1E-5', '.', -1, '-', True), ('e5', '.', -1, '', True),
    ('1e', '.', -1, '', True), ('1-5', '.', -1, '', True), ('1e5-', '.', -1, '-', True), ('1e2.5', '.', -1, '', True),
    ('1e+-5', '.', -1, '', True), ('1ee5', '.', -1, '', True), ('-1.5e-3', '.', -1, '-', True),
    ('-1.5e-3', '.', -1, '', True), ('.e', '.', -1, '', True), ('1.234e5', '.', 2, '', True),
]

if __name__ == '__main__':
    for text, separator, decimals, signs, exponent in CASES:
        print('%-10r %r %2d %-4r %-5s -> %s' % (text, separator, decimals, signs, exponent,
                                                 can_become(text, separator, decimals, signs, exponent)))

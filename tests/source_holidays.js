#!/usr/bin/env node
// The holidays of one region as date-holidays itself gives them, for the
// command line's tests to compare the program's answers with:
//
//     source_holidays.js MODULES CODE FIRST LAST
//
// prints, for the years FIRST to LAST, every public holiday, bank holiday and
// optional day, one day a line (a holiday of several days once for each):
//     YYYY-MM-DD \t TYPE \t SUBSTITUTE (0 or 1) \t NAME IN ENGLISH

'use strict';

const path = require('path');

const [modules, code, first, last] = process.argv.slice(2);
const Holidays = require(path.join(modules, 'date-holidays'));
const lines = [];
for (let year = Number(first); year <= Number(last); ++year) {
    // A new object for each year: asking one in a language changes its own.
    for (const h of new Holidays(...code.split('-')).getHolidays(year, 'en')) {
        if (!['public', 'bank', 'optional'].includes(h.type))
            continue;
        const name = h.substitute ? h.name.replace(/ \([^()]*\)$/, '') : h.name;
        const days = Math.max(1, Math.round((h.end - h.start) / 86400000));
        for (let i = 0; i < days; ++i) {
            const d = new Date(h.date.slice(0, 10) + 'T12:00:00Z');
            d.setUTCDate(d.getUTCDate() + i);
            lines.push(`${d.toISOString().slice(0, 10)}\t${h.type}\t${h.substitute ? 1 : 0}\t${name}\n`);
        }
    }
}
process.stdout.write(lines.join(''));

#!/usr/bin/env node
// The built-in holidays as the program reads them against the pinned
// sources, asked at test time through their public interface.
//
//     region_sources_test.js MODULES REGION_DUMP CORRECTIONS
//
// MODULES is the node_modules folder of the pinned sources, REGION_DUMP the
// tool that prints what the program's loader reads (tests/region_dump.cpp),
// CORRECTIONS regions/corrections.tsv.
//
// For every region, in a sample of years (every year for a few), and in
// English, the region's own language and one of the program's languages:
// every public holiday, bank holiday and optional day that
// date-holidays' getHolidays(year, language) gives is in the program's data
// on its date, with its kind, its substitute mark and the name in that
// language (the source's own fallback when it has none there), and the
// program has no other day but the further days of a holiday of several
// days.  China's years 2004-2026 are chinese-days' arrangement, days off and
// make-up working days alike.  The regions that a correction by rule applies
// to are left to the corrections' own tests, and so is the date of a
// correction of one date.  Exits 1 after printing the first differences.

'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const readline = require('readline');

const [modules, tool, correctionsFile] = process.argv.slice(2);
const Holidays = require(path.join(modules, 'date-holidays'));
const china = require(path.join(modules, 'chinese-days/dist/chinese-days.json'));

const SAMPLE_YEARS = [1990, 2026, 2027, 2060];
const EVERY_YEAR = new Set(['BR', 'DE-BY', 'EG', 'IL', 'IN', 'JP', 'KR', 'US-TX', 'CY', 'UA']);
const PROGRAM_LANGUAGES = ['de', 'fr', 'es', 'it', 'pt', 'pl', 'ru', 'ja', 'zh', 'ar', 'he'];
const ISO = { jp: 'ja', cz: 'cs', ge: 'ka' };
const KINDS = { public: 'P', bank: 'B', optional: 'O' };

const corrections = fs.readFileSync(correctionsFile, 'utf8').split('\n')
    .filter((l) => l.trim() && !l.startsWith('#')).map((l) => l.split('\t'));
const appliesTo = (c, code) => code === c || code.startsWith(c + '-');
const ONE_DATE = /^\d{4}-\d{2}-\d{2}$/;
// A correction by rule leaves the whole region to the corrections' own
// tests; one of a single date only that date.
const isCorrected = (code) => corrections.some(([c, , rule]) => !ONE_DATE.test(rule) && appliesTo(c, code));
const correctedDates = (code) =>
    new Set(corrections.filter(([c, , rule]) => ONE_DATE.test(rule) && appliesTo(c, code)).map((r) => r[2]));

function yearsOf(code) {
    return EVERY_YEAR.has(code) ? Array.from({ length: 71 }, (_, i) => 1990 + i) : SAMPLE_YEARS;
}

// The program's data: code -> year -> [{date, kind, names: {language: name}}].
async function programData() {
    const data = new Map();
    const child = spawn(tool, [], { stdio: ['ignore', 'pipe', 'inherit'] });
    const lines = readline.createInterface({ input: child.stdout, crlfDelay: Infinity });
    for await (const line of lines) {
        const [code, date, kind, namesText] = line.split('\t');
        if (code === 'REGION') {
            data.set(date, new Map());   // the code stands in the second field
            continue;
        }
        const year = Number(date.slice(0, 4));
        // The year before a sampled one too, for the holidays of several
        // days that reach into the next year.
        const years = yearsOf(code);
        if (!years.includes(year) && !years.includes(year + 1) && !(code === 'CN' && year >= 2004 && year <= 2026))
            continue;
        const names = {};
        for (const pair of namesText.split(' | ')) {
            const eq = pair.indexOf('=');
            names[pair.slice(0, eq)] = pair.slice(eq + 1);
        }
        const byYear = data.get(code);
        if (!byYear.has(year))
            byYear.set(year, []);
        byYear.get(year).push({ date, kind, names });
    }
    const status = await new Promise((resolve) => child.on('close', resolve));
    if (status !== 0)
        throw new Error(`${tool} failed`);
    return data;
}

const problems = [];
const problem = (text) => { if (problems.length < 40) problems.push(text); };

// The source's own code of an ISO language.
const SOURCE_CODE = Object.fromEntries(Object.entries(ISO).map(([raw, iso]) => [iso, raw]));

// `sources`: language -> a Holidays object of its own (getHolidays(year,
// language) puts the language into the object's own list of languages, so
// that one object asked in several languages answers in the wrong ones).
function checkSourceYear(code, year, days, sources, allDays, skipped) {
    const matched = new Set();
    for (const [language, hd] of sources) {
        const rawLanguages = new Holidays(...code.split('-')).getLanguages();
        for (const h of hd.getHolidays(year, SOURCE_CODE[language] || language)) {
            if (!(h.type in KINDS))
                continue;
            const date = h.date.slice(0, 10);
            if (skipped.has(date))
                continue;
            const kind = h.substitute ? KINDS[h.type].toLowerCase() : KINDS[h.type];
            // The name without the source's substitute mark, " (振替休日)".
            const name = h.substitute ? h.name.replace(/ \([^()]*\)$/, '') : h.name;
            const found = days.findIndex((d) => {
                if (d.date !== date || d.kind !== kind)
                    return false;
                // The language the source took the name from: the one asked
                // for, else the region's own, in the source's order.
                const from = [SOURCE_CODE[language] || language, ...rawLanguages].map((l) => ISO[l] || l)
                    .find((l) => l in d.names);
                return from !== undefined && d.names[from] === name;
            });
            if (found < 0)
                problem(`${code} ${date}: the source's ${h.type}${h.substitute ? ' substitute' : ''} ${JSON.stringify(name)} `
                        + `(${language}) is not in the program's data`);
            else
                matched.add(found);
        }
    }
    days.forEach((d, i) => {
        if (matched.has(i))
            return;
        // A further day of a holiday of several days: the same names on the
        // day before.
        const before = new Date(d.date + 'T12:00:00Z');
        before.setUTCDate(before.getUTCDate() - 1);
        const previous = before.toISOString().slice(0, 10);
        // Before the first year with data, the source is asked for the
        // holiday of the year before.
        const fromYearBefore = previous < '1990' && new Holidays(...code.split('-')).getHolidays(1989, 'en')
            .some((h) => h.name === d.names.en && h.end > new Date(d.date + 'T00:00:00Z'));
        if (!fromYearBefore && !allDays.some((e) => e.date === previous && JSON.stringify(e.names) === JSON.stringify(d.names)))
            problem(`${code} ${d.date}: the program has ${d.kind} ${JSON.stringify(d.names.en)} that the source has not`);
    });
}

function checkChina(days, year) {
    const expected = [];
    for (const [date, value] of Object.entries(china.holidays))
        if (date.startsWith(String(year)))
            expected.push(`${date} ${date in china.inLieuDays ? 'p' : 'P'} ${value.split(',')[0]}`);
    for (const [date, value] of Object.entries(china.workdays))
        if (date.startsWith(String(year)))
            expected.push(`${date} W ${value.split(',')[0]}`);
    const ours = days.map((d) => `${d.date} ${d.kind} ${d.names.en}`);
    const missing = expected.filter((e) => !ours.includes(e));
    const extra = ours.filter((o) => !expected.includes(o));
    if (missing.length || extra.length)
        problem(`CN ${year}: chinese-days has ${JSON.stringify(missing)} that the program lacks, `
                + `and the program has ${JSON.stringify(extra)} besides`);
}

async function main() {
    const data = await programData();
    let regions = 0, years = 0;
    [...data.keys()].forEach((code, index) => {
        const byYear = data.get(code);
        if (code === 'CN') {
            for (let year = 2004; year <= 2026; ++year)
                checkChina(byYear.get(year) || [], year);
            return;
        }
        if (isCorrected(code))
            return;
        ++regions;
        const own = new Holidays(...code.split('-')).getLanguages().map((l) => ISO[l] || l);
        const languages = new Set(['en', own[0] || 'en', PROGRAM_LANGUAGES[index % 11]]);
        const allDays = [...byYear.values()].flat();
        const skipped = correctedDates(code);
        for (const year of yearsOf(code)) {
            ++years;
            // A fresh object for each question: see checkSourceYear.
            const sources = [...languages].map((l) => [l, new Holidays(...code.split('-'))]);
            checkSourceYear(code, year, (byYear.get(year) || [])
                                .filter((d) => d.date.startsWith(String(year)) && !skipped.has(d.date)),
                            sources, allDays, skipped);
        }
    });
    for (const p of problems)
        console.log(p);
    if (problems.length)
        return 1;
    if (regions < 600)
        throw new Error(`only ${regions} regions were compared`);
    console.log(`${regions} regions in ${years} region-years agree with date-holidays; CN 2004-2026 with chinese-days`);
    return 0;
}

main().then((status) => { process.exitCode = status; },
            (error) => { console.error(error.message); process.exitCode = 1; });

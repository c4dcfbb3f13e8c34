#!/usr/bin/env node
// Writes the holidays of every country, state and region of the npm package
// date-holidays (with China's official arrangement from chinese-days and the
// corrections of corrections.tsv) into one data file for the program to
// embed.
//
//     generate_regions.js [--corrections FILE] MODULES OUT [DUMP]
//
// writes the data file OUT and, when asked, the same as text into DUMP, for
// the tests to compare with what the program reads.
//
// MODULES is the node_modules folder that `npm ci` made from package-lock.json
// beside this script; FILE the corrections (corrections.tsv beside this
// script).  A correction that corrects nothing stops the generator, with the
// row's line.
//
// The data file:
//   "DAYTAB REGIONS 2\n"
//   "SOURCE" \t the sources and their versions \n
//   the index, one line per region, sorted by code:
//     CODE \t NAMES \t LANGUAGES \t FIRST \t LAST \t OFFICIAL \t WEEKEND \t OFFSET \t SIZE \n
//   where NAMES is the region's name as LANGUAGE=NAME pairs joined by \x1f
//   (English first, then by language); LANGUAGES the region's own languages,
//   joined by ","; FIRST..LAST the years with data; OFFICIAL the last year
//   whose days are the officially published ones (the later years are
//   estimated from the rules); WEEKEND the weekend weekdays as digits
//   1 = Sunday .. 7 = Saturday; OFFSET and SIZE place the region's block in
//   the data part;
//   an empty line;
//   the holidays' names, shared by all regions: one line each, LANGUAGE=NAME
//   pairs joined by \x1f as above, numbered from 0 in their order;
//   an empty line;
//   the data part: each region's block in qCompress's form (the uncompressed
//   size as 4 bytes big-endian, then a zlib stream) of lines, in date order:
//     "=" YYYY             the year of the lines that follow;
//     MMDD KIND NUMBER     a day: KIND P public, B bank, O optional (lower
//                          case: a substitute day, standing in for a holiday
//                          on another date), W an official make-up working
//                          day; NUMBER the line of its names.
//   Observances and school days are left out: they never count.  A date with
//   several holidays has one line for each.
//
// DUMP has the index as lines
//     REGION \t CODE \t FIRST \t LAST \t OFFICIAL \t WEEKEND \t LANGUAGES \t NAMES
// the holidays' names as lines
//     NAMES \t NUMBER \t NAMES
// and every day as lines
//     CODE \t YYYY-MM-DD \t KIND \t NUMBER
// with NAMES as LANGUAGE=NAME pairs joined by " | ", English first.
//
// The regions are worked out by up to JOBS (from the environment, else 4)
// worker processes.
//
// Divisions:
//   names           the languages and names of a region or a holiday
//   corrections     corrections.tsv read and applied to the rules
//                   (correctRules) and to the days (correctDays)
//   the days        a region's holidays of a year, China's official
//                   arrangement, the weekend days from cldr-core
//   collect         every region's days, in one worker's share
//   encode          the data file and the dump
//   main            the workers, the files written

'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const FIRST_YEAR = 1990;
const LAST_YEAR = 2060;
const KINDS = { public: 'P', bank: 'B', optional: 'O' };
// Where the source's language codes are not ISO 639-1.
const LANGUAGE_CODES = { jp: 'ja', cz: 'cs', ge: 'ka' };

function language(code) {
    return LANGUAGE_CODES[code] || code;
}

// {language: name} with the source's codes mended; a plain string is in
// `own`.  ISO's code wins where the source has both ("cs" and "cz").
function names(value, own) {
    const out = {};
    if (typeof value === 'string') {
        out[own] = value;
        return out;
    }
    for (const [code, name] of Object.entries(value || {})) {
        if (typeof name !== 'string' || !name.trim() || code === 'type')
            continue;
        const iso = language(code);
        if (!(iso in out) || iso === code)
            out[iso] = name.trim();
    }
    return out;
}

function sortedNames(map) {
    // English first, then by language code.
    return Object.entries(map).sort(([a], [b]) => (a === 'en' ? -1 : b === 'en' ? 1 : a < b ? -1 : a > b ? 1 : 0));
}

function readCorrections(file) {
    const rows = [];
    fs.readFileSync(file, 'utf8').split('\n').forEach((line, i) => {
        if (!line.trim() || line.startsWith('#'))
            return;
        const [code, action, rule, type = '', namesText = ''] = line.split('\t');
        const where = `${path.basename(file)}:${i + 1}`;
        if (!code || !['add', 'drop', 'type', 'workday', 'weekend'].includes(action) || !rule)
            throw new Error(`${where}: not CODE, add|drop|type|workday|weekend and RULE`);
        if (action === 'weekend' && !/^1?2?3?4?5?6?7?$/.test(rule))
            throw new Error(`${where}: a weekend is its weekdays as ascending digits, 1 = Sunday .. 7 = Saturday`);
        if ((action === 'add' || action === 'type') && !['public', 'bank', 'optional', 'observance'].includes(type))
            throw new Error(`${where}: ${action} needs a TYPE`);
        const named = {};
        for (const pair of namesText.split(' | ').filter((p) => p.trim())) {
            const eq = pair.indexOf('=');
            if (eq <= 0)
                throw new Error(`${where}: names are LANGUAGE=NAME`);
            named[pair.slice(0, eq).trim()] = pair.slice(eq + 1).trim();
        }
        if ((action === 'add' || action === 'workday') && !named.en)
            throw new Error(`${where}: ${action} needs an English name`);
        if (action === 'workday' && !/^\d{4}-\d\d-\d\d$/.test(rule))
            throw new Error(`${where}: a workday is one date, YYYY-MM-DD`);
        rows.push({ code, action, rule, type, names: named, where });
    });
    return rows;
}

function appliesTo(row, code) {
    return code === row.code || code.startsWith(row.code + '-');
}

const isDate = (rule) => /^\d{4}-\d\d-\d\d$/.test(rule);

// A rule's periods (`active`, as the source keeps them: local dates) as the
// source's files write them, "YYYY-MM-DD", which is how setRule takes them.
function activeAsWritten(active) {
    const day = (d) => d && `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-`
        + `${String(d.getDate()).padStart(2, '0')}`;
    return active && active.map(({ from, to }) => ({ from: day(from), to: day(to) }));
}

// The rule-level corrections, before any day is worked out.
function correctRules(hd, code, rows) {
    for (const row of rows) {
        if (!appliesTo(row, code) || isDate(row.rule) && row.action !== 'add' || row.action === 'workday'
            || row.action === 'weekend')
            continue;
        let ok;
        if (row.action === 'add') {
            ok = hd.setHoliday(row.rule, { type: row.type, name: row.names });
        } else if (row.action === 'drop') {
            ok = hd.setHoliday(row.rule, false);
        } else {
            const existing = hd.getRule(row.rule);
            ok = !!existing && hd.setRule({ ...existing, type: row.type, active: activeAsWritten(existing.active) });
        }
        if (!ok)
            throw new Error(`${row.where}: ${code} has no rule ${JSON.stringify(row.rule)} to ${row.action}`);
    }
}

function ymd(date) {
    return date.replace(/-/g, '');
}

function addDays(isoDate, n) {
    const d = new Date(isoDate + 'T12:00:00Z');
    d.setUTCDate(d.getUTCDate() + n);
    return d.toISOString().slice(0, 10);
}

// The holidays of one year, exactly as getHolidays(year) gives them, each
// with all the names of its rule: [{date (YYYY-MM-DD, one per day it lasts),
// type, substitute, names}].
function yearHolidays(hd, year, own) {
    const days = [];
    for (const h of hd.getHolidays(year)) {
        const first = h.date.slice(0, 10);
        const allNames = names(hd.getRule(h.rule).name, own);
        // A holiday of several days ("P3D") gives each of them; one that
        // starts at noon is still that day's.
        const length = Math.max(1, Math.ceil((h.end - h.start) / 86400000 - 0.1));
        for (let i = 0; i < length; ++i)
            days.push({ date: addDays(first, i), type: h.type, substitute: !!h.substitute, names: allNames });
    }
    return days;
}

// China's official days off and make-up working days, from chinese-days:
// {first, last, byYear}, the years of its published arrangements and the
// days of each.
function chinaOfficial(modules) {
    const data = require(path.join(modules, 'chinese-days/dist/chinese-days.json'));
    const parse = (value) => {
        const [en, zh] = value.split(',');
        return { en, zh };
    };
    const byYear = new Map();
    const year = (date) => {
        const y = Number(date.slice(0, 4));
        if (!byYear.has(y))
            byYear.set(y, []);
        return byYear.get(y);
    };
    for (const [date, value] of Object.entries(data.holidays))
        year(date).push({ date, type: 'public', substitute: date in data.inLieuDays, names: parse(value) });
    for (const [date, value] of Object.entries(data.workdays))
        year(date).push({ date, type: 'workday', substitute: false, names: parse(value) });
    const first = Math.min(...byYear.keys()), last = Math.max(...byYear.keys());
    for (let y = first; y <= last; ++y)
        if (!byYear.has(y))
            throw new Error(`chinese-days has no arrangement for ${y}`);
    return { first, last, byYear };
}

// The weekend days of a region, as digits 1 = Sunday .. 7 = Saturday: a
// weekend row of the corrections for the region or the nearest region above
// it, else its country's in CLDR's week data (cldr-core, pinned by the
// lockfile like the holidays, so that the data does not depend on the ICU
// that node was built with).
const CLDR_DAYS = { sun: 1, mon: 2, tue: 3, wed: 4, thu: 5, fri: 6, sat: 7 };
function weekend(modules, code, rows) {
    const corrected = rows.filter((row) => row.action === 'weekend' && appliesTo(row, code))
        .sort((a, b) => b.code.length - a.code.length)[0];
    if (corrected)
        return corrected.rule;
    const week = require(path.join(modules, 'cldr-core/supplemental/weekData.json')).supplemental.weekData;
    const country = code.split('-')[0];
    const start = CLDR_DAYS[week.weekendStart[country] || week.weekendStart['001']];
    const end = CLDR_DAYS[week.weekendEnd[country] || week.weekendEnd['001']];
    const days = [];
    for (let d = start; ; d = d % 7 + 1) {
        days.push(d);
        if (d === end)
            break;
    }
    return days.sort().join('');
}

// Every country, state and region of the source, as [country, state?, region?].
function places(modules) {
    const raw = require(path.join(modules, 'date-holidays/data/holidays.json')).holidays;
    const out = [];
    for (const country of Object.keys(raw).sort()) {
        out.push([country]);
        for (const state of Object.keys(raw[country].states || {}).sort()) {
            out.push([country, state]);
            for (const region of Object.keys(raw[country].states[state].regions || {}).sort())
                out.push([country, state, region]);
        }
    }
    return out;
}

// Every rule-level correction tried on every region it applies to, before
// any day is worked out: a row that names no rule of one of them throws.
function checkRuleCorrections(modules, rows) {
    const Holidays = require(path.join(modules, 'date-holidays'));
    for (const place of places(modules)) {
        const code = place.join('-');
        if (rows.some((row) => appliesTo(row, code)))
            correctRules(new Holidays(...place), code, rows);
    }
}

// The regions of `shard` of `shards` of the places: every JOBS-th place.
function collect(modules, correctionsFile, shard, shards) {
    const Holidays = require(path.join(modules, 'date-holidays'));
    const corrections = readCorrections(correctionsFile);
    const english = require(path.join(modules, 'cldr-subdivisions-full/subdivisions/en/en.json'))
        .subdivisions.localeDisplayNames.subdivisions;
    const china = chinaOfficial(modules);
    const raw = require(path.join(modules, 'date-holidays/data/holidays.json')).holidays;
    const countryNames = (code, own, langs) => {
        const out = names(raw[code].names, own);
        for (const l of langs) {
            if (out[l])
                continue;
            try {
                const n = new Intl.DisplayNames([l], { type: 'region', fallback: 'none' }).of(code);
                if (n)
                    out[l] = n;
            } catch (e) { /* a language ICU does not know */ }
        }
        return out;
    };

    // The program's own languages: a country is named in each of them, by
    // the source or else by CLDR.
    const interfaceLanguages = ['en', 'de', 'fr', 'es', 'it', 'pt', 'pl', 'ru', 'ja', 'zh', 'ar', 'he'];
    const regions = [];
    places(modules).forEach((place, i) => {
        if (i % shards !== shard)
            return;
        const code = place.join('-');
        const hd = new Holidays(...place);
        const languages = [...new Set(hd.getLanguages().map(language))];
        const own = languages[0] || 'en';
        correctRules(hd, code, corrections);

        let regionNames;
        if (place.length === 1) {
            regionNames = countryNames(place[0], own, interfaceLanguages);
        } else {
            const entry = place.length === 2 ? raw[place[0]].states[place[1]]
                : raw[place[0]].states[place[1]].regions[place[2]];
            regionNames = names(entry.names || entry.name, own);
            const cldr = english[code.toLowerCase().replace(/-/g, '')];
            if (cldr && !regionNames.en)
                regionNames.en = cldr;
        }
        if (!regionNames.en)
            regionNames.en = regionNames[own] || code;

        const years = [];
        const days = [];
        // From the year before the first: a holiday of several days may reach
        // into the next year.
        for (let year = FIRST_YEAR - 1; year <= LAST_YEAR; ++year) {
            let list;
            if (place[0] === 'CN' && year >= china.first && year <= china.last) {
                list = china.byYear.get(year);
            } else {
                try {
                    list = yearHolidays(hd, year, own);
                } catch (e) {
                    continue;   // a year the source cannot work out
                }
            }
            if (year >= FIRST_YEAR)
                years.push(year);
            days.push(...list.filter((d) => d.type === 'workday' || d.type in KINDS));
        }
        if (!years.length)
            return;
        const inYears = (d) => Number(d.date.slice(0, 4)) >= years[0] && Number(d.date.slice(0, 4)) <= years[years.length - 1];
        if (years[years.length - 1] - years[0] + 1 !== years.length)
            throw new Error(`${code}: the years with data are not one run: ${years.join(' ')}`);
        const official = place[0] === 'CN' ? china.last : years[years.length - 1];
        regions.push({ code, names: regionNames, languages, first: years[0], last: years[years.length - 1], official,
                       weekend: weekend(modules, code, corrections),
                       days: correctDays(code, days.filter(inYears), corrections) });
    });
    return regions;
}

// The date-level corrections, once the days are worked out.
function correctDays(code, days, rows) {
    let out = days;
    for (const row of rows) {
        if (!appliesTo(row, code) || !isDate(row.rule) || row.action === 'add')
            continue;
        const hit = (d) => d.date === row.rule && d.type !== 'workday';
        if ((row.action === 'drop' || row.action === 'type') && !out.some(hit))
            throw new Error(`${row.where}: ${code} has no day off on ${row.rule} to ${row.action}`);
        if (row.action === 'drop')
            out = out.filter((d) => !hit(d));
        else if (row.action === 'type')
            out = out.map((d) => (hit(d) ? { ...d, type: row.type } : d));
        else
            out = out.filter((d) => d.date !== row.rule).concat({ date: row.rule, type: 'workday', substitute: false,
                                                                     names: row.names });
    }
    // The dropped types (a correction may have made a day an observance), in
    // date order, each date, kind and name once.
    const seen = new Set();
    return out.filter((d) => d.type === 'workday' || d.type in KINDS)
        .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0))
        .filter((d) => {
            const key = d.date + kind(d) + JSON.stringify(sortedNames(d.names));
            if (seen.has(key))
                return false;
            seen.add(key);
            return true;
        });
}

function kind(day) {
    if (day.type === 'workday')
        return 'W';
    const k = KINDS[day.type];
    return day.substitute ? k.toLowerCase() : k;
}

function namesField(map, separator) {
    return sortedNames(map).map(([l, n]) => `${l}=${clean(n)}`).join(separator);
}

function clean(text) {
    // A name never holds the file's separators.
    return text.replace(/[\t\n\r\x1f]/g, ' ');
}

// The names part and the blocks of `regions`.
function encode(regions) {
    const table = new Map();
    const number = (names) => {
        const key = (namesField(names, '\x1f'));
        if (!table.has(key))
            table.set(key, table.size);
        return table.get(key);
    };
    const numbers = [];
    const blocks = regions.map((region) => {
        const lines = [];
        const numbered = [];
        numbers.push(numbered);
        let year = '';
        for (const d of region.days) {
            if (d.date.slice(0, 4) !== year) {
                year = d.date.slice(0, 4);
                lines.push(`=${year}\n`);
            }
            numbered.push(number(d.names));
            lines.push(`${d.date.slice(5, 7)}${d.date.slice(8, 10)}${kind(d)}${numbered[numbered.length - 1]}\n`);
        }
        const text = Buffer.from(lines.join(''), 'utf8');
        const size = Buffer.alloc(4);
        size.writeUInt32BE(text.length);
        return Buffer.concat([size, zlib.deflateSync(text, { level: 9 })]);
    });
    return { names: [...table.keys()].map((k) => k + '\n').join(''), blocks, numbers };
}

function sourceLine(modules) {
    const version = (name) => require(path.join(modules, name, 'package.json')).version;
    return `SOURCE\tdate-holidays ${version('date-holidays')}, chinese-days ${version('chinese-days')}, `
        + `cldr-core ${version('cldr-core')}, cldr-subdivisions-full ${version('cldr-subdivisions-full')}\n`;
}

// All regions, sorted by code, worked out by `jobs` workers.
async function collectAll(modules, correctionsFile, jobs) {
    const { fork } = require('child_process');
    const workers = [];
    try {
        const shards = await Promise.all([...Array(jobs).keys()].map((shard) => new Promise((resolve, reject) => {
            const worker = fork(__filename, ['--worker', modules, correctionsFile, String(shard), String(jobs)],
                                { serialization: 'advanced' });
            workers.push(worker);
            let result = null;
            worker.on('message', (m) => { result = m; });
            worker.on('error', reject);
            worker.on('exit', (status) => (status === 0 && result ? resolve(result)
                                                                 : reject(new Error(`worker ${shard} failed`))));
        })));
        return shards.flat().sort((a, b) => (a.code < b.code ? -1 : 1));
    } catch (error) {
        // The others' work is of no use now.
        for (const worker of workers)
            worker.kill();
        throw error;
    }
}

async function main(argv) {
    if (argv[0] === '--worker') {
        process.send(collect(argv[1], argv[2], Number(argv[3]), Number(argv[4])));
        return 0;
    }
    let correctionsFile = path.join(__dirname, 'corrections.tsv');
    if (argv[0] === '--corrections') {
        correctionsFile = path.resolve(argv[1] || '');
        argv = argv.slice(2);
    }
    if (argv.length < 2) {
        process.stderr.write('usage: generate_regions.js [--corrections FILE] MODULES OUT [DUMP]\n');
        return 2;
    }
    const [modules, out] = [path.resolve(argv[0]), argv[1]];
    const jobs = Math.max(1, Math.min(16, Number(process.env.JOBS) || 4));
    checkRuleCorrections(modules, readCorrections(correctionsFile));
    const regions = await collectAll(modules, correctionsFile, jobs);
    const write = (file, content) => {
        fs.writeFileSync(file + '.tmp', content);
        fs.renameSync(file + '.tmp', file);
    };
    const { names: namesPart, blocks, numbers } = encode(regions);
    if (argv[2]) {
        const lines = [];
        for (const r of regions)
            lines.push(`REGION\t${r.code}\t${r.first}\t${r.last}\t${r.official}\t${r.weekend}\t${r.languages.join(',')}\t`
                       + `${(namesField(r.names, ' | '))}\n`);
        namesPart.split('\n').filter((l) => l).forEach((l, i) => lines.push(`NAMES\t${i}\t${l.split('\x1f').join(' | ')}\n`));
        regions.forEach((r, i) => r.days.forEach((d, j) => lines.push(`${r.code}\t${d.date}\t${kind(d)}\t${numbers[i][j]}\n`)));
        write(argv[2], lines.join(''));
    }
    const index = [];
    let offset = 0;
    regions.forEach((r, i) => {
        index.push(`${r.code}\t${(namesField(r.names, '\x1f'))}\t${r.languages.join(',')}\t${r.first}\t`
                   + `${r.last}\t${r.official}\t${r.weekend}\t${offset}\t${blocks[i].length}\n`);
        offset += blocks[i].length;
    });
    write(out, Buffer.concat([Buffer.from(`DAYTAB REGIONS 2\n${sourceLine(modules)}${index.join('')}\n${namesPart}\n`,
                                          'utf8'), ...blocks]));
    return 0;
}

main(process.argv.slice(2)).then((status) => { process.exitCode = status; },
                                 (error) => { process.stderr.write(`generate_regions.js: ${error.message}\n`); process.exitCode = 1; });

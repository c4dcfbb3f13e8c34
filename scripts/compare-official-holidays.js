// Holds the pinned holiday sources themselves, date-holidays (and for China
// chinese-days, for the years it covers), against the table of official
// publications in tests/data/official_holidays.tsv, before anything of the
// program's own is made from them.  Prints one line per difference, with
// the region, the date, what the source says, what the publication says
// and where it is published; exits 1 when there is any.
//
//   node scripts/compare-official-holidays.js NODE_MODULES [TABLE]
'use strict';

const path = require('path');
const { readTable, isWeekend } = require('./official_holidays_table.js');

const modules = process.argv[2];
const tablePath = process.argv[3] || path.join(__dirname, '..', 'tests', 'data', 'official_holidays.tsv');
if (!modules) {
  console.error('usage: node compare-official-holidays.js NODE_MODULES [TABLE]');
  process.exit(2);
}
const Holidays = require(path.join(path.resolve(modules), 'date-holidays'));
const chineseDays = require(path.join(path.resolve(modules), 'chinese-days'));

function addDays(iso, n) {
  const d = new Date(`${iso}T00:00:00Z`);
  d.setUTCDate(d.getUTCDate() + n);
  return d.toISOString().slice(0, 10);
}

// Every date of the year that date-holidays gives for the code, with its
// types: a holiday over several days gives each of them.
function dateHolidaysDays(code, year) {
  const [country, state, region] = code.split('-');
  const hd = new Holidays(country, state, region, { languages: ['en'] });
  const days = new Map();
  for (const h of hd.getHolidays(year) || []) {
    const length = Math.max(1, Math.round((h.end - h.start) / 86400000));
    for (let i = 0; i < length; ++i) {
      const date = addDays(h.date.slice(0, 10), i);
      if (!date.startsWith(String(year))) continue;
      if (!days.has(date)) days.set(date, []);
      days.get(date).push({ type: h.type, name: h.name });
    }
  }
  return days;
}

// chinese-days' State Council arrangement for the year, or null where it
// has none.
function chineseArrangement(year) {
  const off = new Set(), work = new Set();
  for (let date = `${year}-01-01`; date.startsWith(String(year)); date = addDays(date, 1)) {
    const detail = chineseDays.getDayDetail(date);
    if (isWeekend(date) ? detail.work : !detail.work) (isWeekend(date) ? work : off).add(date);
    else if (isWeekend(date) && chineseDays.isHoliday(date) && detail.name && !/^(Saturday|Sunday)/.test(detail.name))
      off.add(date);
  }
  // Outside its years chinese-days knows no arrangement: weekend days off,
  // every other day a working day.
  return off.size === 0 && work.size === 0 ? null : { off, work };
}

function describe(entries) {
  return entries.map(e => `${e.name} (${e.type})`).join(' / ');
}

const table = readTable(tablePath);
const differences = [];
for (const block of table.blocks) {
  const days = dateHolidaysDays(block.region, block.year);
  const arrangement = block.region === 'CN' ? chineseArrangement(block.year) : null;
  const sourceName = arrangement ? 'chinese-days' : 'date-holidays';
  const isOff = date => arrangement ? arrangement.off.has(date)
                                    : (days.get(date) || []).some(e => e.type === 'public');
  const isWork = date => arrangement ? arrangement.work.has(date) : false;
  const saysOf = date => arrangement ? (arrangement.off.has(date) ? 'a day off' : 'no day off')
                                     : (days.has(date) ? describe(days.get(date)) : 'nothing');
  const cite = row => row.sources.map(id => {
    const s = table.sources.get(id);
    return s ? `${s.title}, ${s.number} <${s.address}>` : id;
  }).join('; ');
  const report = (date, source, official, row) =>
    differences.push(`${block.region}\t${date}\t${sourceName}: ${source}\tofficial: ${official}\t${row ? cite(row) : cite({ sources: block.sources })}`);

  const listed = new Map(block.days.map(d => [d.date, d]));
  for (const row of block.days) {
    if (row.kind === 'off' && !isOff(row.date))
      report(row.date, saysOf(row.date), `${row.name} (day off${isWeekend(row.date) ? ', on a weekend day' : ''})`, row);
    if (row.kind === 'work' && !isWork(row.date))
      report(row.date, 'no make-up working day', `${row.name} (make-up working day)`, row);
    if (row.kind === 'bank' && !isWeekend(row.date) && isOff(row.date))
      report(row.date, saysOf(row.date), `${row.name} (not a public holiday)`, row);
  }
  if (block.completeness !== 'exact') continue;
  const sourceOff = arrangement ? [...arrangement.off] : [...days.keys()].filter(isOff);
  for (const date of sourceOff.sort()) {
    if (isWeekend(date) || listed.has(date)) continue;
    report(date, saysOf(date), 'a working day', null);
  }
  if (arrangement) {
    for (const date of [...arrangement.work].sort())
      if (!listed.has(date)) report(date, 'a make-up working day', 'no make-up working day', null);
  }
}

for (const line of differences) console.log(line);
console.log(`${differences.length} differences in ${table.blocks.length} region-years`);
process.exit(differences.length ? 1 : 0);

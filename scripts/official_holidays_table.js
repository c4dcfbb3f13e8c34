// Reads tests/data/official_holidays.tsv: the official public holidays and
// make-up working days that scripts/compare-official-holidays.sh holds the
// holiday sources against.
'use strict';

const fs = require('fs');

function readTable(path) {
  const sources = new Map();
  const blocks = [];
  const byKey = new Map();
  fs.readFileSync(path, 'utf8').split('\n').forEach((line, index) => {
    if (line.trim() === '' || line.startsWith('#')) return;
    const f = line.split('\t');
    const where = `${path}:${index + 1}`;
    if (f[0] === 'source') {
      sources.set(f[1], { issuer: f[2], title: f[3], number: f[4], address: f[5] });
    } else if (f[0] === 'block') {
      const block = { region: f[1], year: Number(f[2]), completeness: f[3],
                      sources: f[4].split(','), note: f[5] || '', days: [] };
      blocks.push(block);
      byKey.set(`${block.region} ${block.year}`, block);
    } else if (f[0] === 'day') {
      const block = byKey.get(`${f[1]} ${f[2].slice(0, 4)}`);
      if (!block) throw new Error(`${where}: a day before its block`);
      block.days.push({ date: f[2], kind: f[3], name: f[4], sources: f[5].split(','), where });
    } else {
      throw new Error(`${where}: unknown line "${f[0]}"`);
    }
  });
  return { sources, blocks };
}

function isWeekend(iso) {
  const day = new Date(`${iso}T00:00:00Z`).getUTCDay();
  return day === 0 || day === 6;
}

module.exports = { readTable, isWeekend };

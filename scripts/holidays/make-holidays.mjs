// Writes one file per calendar day, MM/DD.cw, with the public holidays of
// every country the date-holidays data set covers. Run through
// ../make-holidays.sh. The output depends only on the pinned data set, never
// on today's date, so a rerun gives the same bytes.
// The package's CommonJS build cannot compute the lunar calendars, so this is
// a module.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import Holidays from 'date-holidays';

const require = createRequire(import.meta.url);

// The years whose dates decide how a holiday falls: it must be kept in every
// one of them. Twenty years show a weekday holiday on each of its seven
// possible dates, and past one-off moves (a jubilee, games held at home) do
// not hide how the holiday falls now.
const FirstYear = 2026;
const LastYear = 2045;

const WeekdayCodes = ['Su', 'Mo', 'Tu', 'We', 'Th', 'Fr', 'Sa'];
const DaysInMonth = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

function parseDate(text) {
  const [y, m, d] = text.slice(0, 10).split('-').map(Number);
  return { y, m, d, weekday: new Date(Date.UTC(y, m - 1, d)).getUTCDay() };
}

// One line of text: no line breaks, no ':' in the country (the reader splits
// at the first one), no leading '<' (the reader would take it as a weekday).
function clean(text) {
  return text.replace(/[\r\n\t]+/g, ' ').replace(/\s+/g, ' ').trim();
}

// Countries sort by their letters without accents ("Åland" among the A's),
// without the locale tables of the machine that runs this.
function sortKey(text) {
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

// 'fixed' with its date, 'weekday' with its month, first day and weekday
// (the holiday is that weekday among seven days in a row), or null.
function classify(dates) {
  const days = new Set(dates.map((x) => x.m * 100 + x.d));
  if (days.size === 1) return { kind: 'fixed', m: dates[0].m, d: dates[0].d };
  const weekday = dates[0].weekday;
  if (days.size !== 7 || !dates.every((x) => x.weekday === weekday)) return null;
  const month = dates[0].m;
  if (!dates.every((x) => x.m === month)) return null;
  const first = Math.min(...dates.map((x) => x.d));
  const last = Math.max(...dates.map((x) => x.d));
  if (last - first !== 6) return null;
  // Seven days reaching 29 February shift in common years: not exact.
  if (month === 2 && last >= 29) return null;
  return { kind: 'weekday', m: month, first, weekday };
}

function main() {
  const out = process.argv[2];
  if (!out) {
    console.error('usage: make-holidays.mjs OUTPUT_FOLDER');
    process.exit(2);
  }
  const countries = new Holidays().getCountries('en');
  const codes = Object.keys(countries).sort();
  const lines = new Map(); // "MM/DD" -> [{country, text}]
  const add = (m, d, country, text) => {
    const key = String(m).padStart(2, '0') + '/' + String(d).padStart(2, '0');
    if (!lines.has(key)) lines.set(key, []);
    lines.get(key).push({ country, text });
  };
  let localNames = 0;
  let kept = 0, leftOut = 0, ended = 0, fixedCount = 0, weekdayCount = 0;
  const used = new Set();

  for (const code of codes) {
    const hd = new Holidays(code, { languages: ['en'], types: ['public'] });
    const country = clean(countries[code]).replace(/:/g, ' ');
    // One holiday is one rule of the data set with one name; its dates by year.
    const byHoliday = new Map();
    for (let year = FirstYear; year <= LastYear; ++year) {
      for (const h of hd.getHolidays(year, 'en') || []) {
        if (h.type !== 'public' || h.substitute) continue;
        const key = h.rule + '\u0000' + h.name;
        if (!byHoliday.has(key)) {
          const names = hd.holidays && hd.holidays[h.rule] && hd.holidays[h.rule].name;
          const english = !names || typeof names !== 'object' || Boolean(names.en);
          byHoliday.set(key, { name: h.name, english, years: new Map() });
        }
        const years = byHoliday.get(key).years;
        if (!years.has(year)) years.set(year, []);
        years.get(year).push(parseDate(h.date));
      }
    }
    const seen = new Set(); // the same name on the same day once
    for (const { name, english, years } of byHoliday.values()) {
      let current = true;
      for (let year = FirstYear; year <= LastYear; ++year)
        if (!years.has(year)) current = false;
      if (!current) { ++ended; if (process.env.DEBUG) console.error('ended', code, name, [...years.keys()].join(',')); continue; }
      // The window speaks English; a name the data set gives only in the
      // country's language is left out rather than shown untranslated.
      if (!english) { ++localNames; if (process.env.DEBUG) console.error('local', code, name); continue; }
      const perYear = [...years.values()];
      const how = perYear.every((d) => d.length === 1) ? classify(perYear.map((d) => d[0])) : null;
      if (!how) { ++leftOut; if (process.env.DEBUG) console.error('moving', code, name); continue; }
      const text = clean(name).replace(/^<+/, '');
      if (!text) { ++leftOut; continue; }
      if (how.kind === 'fixed') {
        const tag = how.m + '/' + how.d + '/' + text;
        if (seen.has(tag)) continue;
        seen.add(tag);
        add(how.m, how.d, country, country + ' : ' + text);
        ++fixedCount;
      } else {
        const tag = how.m + '/' + how.first + '/' + how.weekday + '/' + text;
        if (seen.has(tag)) continue;
        seen.add(tag);
        for (let d = how.first; d < how.first + 7; ++d)
          add(how.m, d, country, '<' + WeekdayCodes[how.weekday] + '> ' + country + ' : ' + text);
        ++weekdayCount;
      }
      ++kept;
      used.add(code);
    }
  }

  let lineCount = 0, daysWithLines = 0;
  for (let m = 1; m <= 12; ++m) {
    const folder = path.join(out, String(m).padStart(2, '0'));
    fs.mkdirSync(folder, { recursive: true });
    for (let d = 1; d <= DaysInMonth[m - 1]; ++d) {
      const key = String(m).padStart(2, '0') + '/' + String(d).padStart(2, '0');
      const day = lines.get(key) || [];
      // By country, then unconditional lines first, then by text; a stable
      // byte order so every run writes the same file.
      const order = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
      day.sort((a, b) => order(sortKey(a.country), sortKey(b.country))
        || order(a.country, b.country)
        || order(a.text.startsWith('<') ? 1 : 0, b.text.startsWith('<') ? 1 : 0)
        || order(a.text, b.text));
      const body = day.map((x) => x.text + '\n').join('');
      fs.writeFileSync(path.join(folder, String(d).padStart(2, '0') + '.cw'), body);
      lineCount += day.length;
      if (day.length) ++daysWithLines;
    }
  }

  const licence = fs.readFileSync(path.join(path.dirname(require.resolve('date-holidays/package.json')), 'LICENSE'), 'utf8');
  const version = require('date-holidays/package.json').version;
  fs.writeFileSync(path.join(out, 'LICENSE.txt'),
    'The holiday files in this folder (MM/DD.cw) are generated by\n' +
    'scripts/make-holidays.sh from the data of date-holidays ' + version + ',\n' +
    'Copyright (c) 2015-present, commenthol, https://github.com/commenthol/date-holidays\n' +
    'They are a selection of its nationwide public holidays (those on a fixed\n' +
    'date or on a fixed weekday of a month, with an English name), laid out\n' +
    'one per line as "Country : Holiday". As an adaptation of that data they\n' +
    'are shared under the same licence, CC BY-SA 3.0\n' +
    '(https://creativecommons.org/licenses/by-sa/3.0/). The licence of\n' +
    'date-holidays with the attributions of its data follows unchanged.\n\n' +
    '----\n\n' + licence);

  console.log(`countries: ${used.size} of ${codes.length}; holidays kept: ${kept} ` +
    `(fixed date ${fixedCount}, weekday of a month ${weekdayCount}); ` +
    `left out as moving otherwise: ${leftOut}; no longer (or not yet) observed: ${ended}; ` +
    `left out for having no English name: ${localNames}; ` +
    `lines: ${lineCount}; days with at least one entry: ${daysWithLines} of 366`);
}

main();

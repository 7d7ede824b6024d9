// The page's query parameters become the game's command line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

const { skerrowQueryArguments } = createRequire(import.meta.url)('../../app/web/query_options.js');

test('query parameters become options, switches by their value', () => {
  const cases = [
    ['?autoplay=1&levels=2&seed=7', ['--autoplay', '--levels', '2', '--seed', '7']],
    ['?autoplay&seed=3', ['--autoplay', '--seed', '3']],
    ['?autoplay=true', ['--autoplay']],
    ['?autoplay=0&demo=false', []],
    // Anything else reaches the game's own checks, which refuse it with their message.
    ['?autoplay=often', ['--autoplay=often']],
    ['?levels=two', ['--levels', 'two']],
    ['?skill=0.5&levels=2%203', ['--skill', '0.5', '--levels', '2 3']],
    ['', []],
  ];
  for (const [query, expected] of cases) assert.deepEqual(skerrowQueryArguments(query), expected, query);
});

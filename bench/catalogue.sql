-- A catalogue of :rows rows made inside the database, into the table the program created.
-- Usage: psql -v rows=10000000 -f bench/catalogue.sql
-- Four machines; a fifth of the rows are drawn from a pool of contents (two and a half rows to a
-- content on average), so most of them fall into sets, across machines and within one, scattered
-- over the table as a real catalogue's are; one row in a hundred is an empty file, which the set
-- query leaves out. Sizes spread log-uniformly from 16 bytes to 1 GiB, derived from the content
-- like the hash, so rows of one content agree on both.
\set ON_ERROR_STOP on
INSERT INTO FileCatalogue (host, path, member, size, mtime, ctime, device, inode, crc, hash)
SELECT 'host' || i % 4,
       format('/srv/data/user%s/project%s/folder%s/file-%s.dat', i % 97, i / 10000, i / 50, i),
       '',
       CASE WHEN content = 'empty' THEN 0 ELSE (2 ^ (4 + 26 * fraction))::bigint END,
       1600000000000000000 + i * 1000003,
       1600000000000000000 + i * 1000003,
       2049 + i % 4,
       i,
       ('x' || substr(m, 9, 8))::bit(32)::integer,
       m::uuid
FROM (SELECT i, CASE WHEN i % 100 = 99 THEN 'empty'
                     WHEN (hashint8(i) & 2147483647) % 100 < 20
                     THEN 'pooled' || (hashint8extended(i, 1) & 9223372036854775807) % (:rows / 5 * 2 / 5)
                     ELSE 'unique' || i END AS content
      FROM generate_series(1::bigint, :rows) i) r,
     LATERAL (SELECT md5(content) AS m) h,
     LATERAL (SELECT ('x' || substr(m, 1, 8))::bit(32)::bigint / 4294967296.0 AS fraction) s;
VACUUM ANALYZE FileCatalogue;
